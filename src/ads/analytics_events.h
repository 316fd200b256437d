#pragma once
// The game's analytics events. Every event name begins with the makers'
// account code (`account_name_is` of the cross-promotion client on the
// object tagged "ads_obj"); without that client no event is sent and no
// counter moves. The counters that number the events live in the
// preferences store.
//
//   level_Start_analytics     account + "_Level_Start"     {"level_number": n}
//                             each level's first start, in order
//   level_complete_analytics  account + "_Level_Complete"  {"level_number": n}
//                             a level won at the unlock front
//   Level_Fail_Analytics      account + "_Level_no_" + n   {"_Fail_count_is": f}
//                             failures of levels 1-5
//   Ads_Count_Analytics       account + "_For_Vanta" ...   {"_Ad_count": c}
//                             every ad shown, per kind
//
// The three level components act once, when they start: the level scene
// places each where its moment is (see content::add_level_analytics).

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/engine.h"

namespace kravok {

class Get_Data_From_Server;

// The cross-promotion client on the object tagged "ads_obj", if any.
Get_Data_From_Server* find_server_script(engine::World& world);

// Sends one event with one parameter through the analytics service.
void send_analytics_event(engine::World& world, const std::string& name, std::string_view param,
                          int value);

class level_Start_analytics : public engine::Component {
  public:
    engine::Ref<Get_Data_From_Server> server_script;
    void start() override;
};

class level_complete_analytics : public engine::Component {
  public:
    engine::Ref<Get_Data_From_Server> server_script;
    // "levels_unlocked" as the level began. The win raises the stored value
    // before the won panel (and so this component) starts, so whether the
    // level was won at the unlock front is judged on the value from before.
    int levels_unlocked_at_level_start = 0;
    void start() override;
    void push_level_complete_data(int level_no);
};

class Level_Fail_Analytics : public engine::Component {
  public:
    // Only the first levels' failures are counted.
    static constexpr int kLastCountedLevel = 5;
    engine::Ref<Get_Data_From_Server> server_script;
    void start() override;
};

class Ads_Count_Analytics : public engine::Component {
  public:
    engine::Ref<Get_Data_From_Server> server_script;
    void start() override;
    static void register_messages(engine::MessageTable& t);
    // "admob", "vanta", "home" or "reward": counts that ad and reports it.
    void Push_Ad_Data(std::string_view Ad_is);

  private:
    // The house interstitial reports its shows with the message "Push_Ad_Data".
    void push_ad_data_message(const std::string& Ad_is) { Push_Ad_Data(Ad_is); }
};

}  // namespace kravok
