#pragma once
// Top_new_games: the "new games" button. It opens a random link of the
// top-new-games list the client downloaded, or the makers' other developer
// page when there is none. Offline it hides.

#include "platform/core/engine.h"

namespace kravok {

class Get_Data_From_Server;

class Top_new_games : public engine::Component {
  public:
    engine::Ref<Get_Data_From_Server> server_script;

    void open_top_new_game();
    void start() override;
};

}  // namespace kravok
