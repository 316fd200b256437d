#pragma once
// A world for the menus' components: the store in a temporary folder, the
// phone's services, the real input service (driven by its script), the UI
// and the immediate-mode GUI, and a main camera whose sound bank records
// the clicks.

#include <string>

#include "platform/input/sdl_input.h"
#include "platform/ui/gui.h"
#include "platform/ui/ui_system.h"
#include "support/progress_world.h"

namespace menus_test {

// Counts "Click" on the main camera.
class ClickCounter : public engine::Component {
  public:
    int clicks = 0;
    static void register_messages(engine::MessageTable& t) { t.on("Click", &ClickCounter::Click); }
    void Click() { ++clicks; }
};

class MenuWorld : public testing_support::ProgressWorld {
  public:
    MenuWorld() {
        engine::SdlInputOptions in;
        in.read_pads = false;
        input = &world().add_service<engine::SdlInput>(in);
        world().expose_service_as<engine::Input>(*input);
        world().add_service<engine::UiSystem>();
        gui = &world().add_service<engine::Gui>();
        engine::GameObject& cam = world().create_object("Main Camera");
        cam.set_tag("MainCamera");
        camera = &cam.add_component<ClickCounter>();
    }

    // An object, inactive until the test has wired it (so its components
    // wake with their fields set), as a scene builds it.
    engine::GameObject& inactive(const std::string& name, engine::Transform* parent = nullptr) {
        engine::GameObject& o = world().create_object(name, parent);
        o.set_active(false);
        return o;
    }

    engine::SdlInput* input = nullptr;
    engine::Gui* gui = nullptr;
    ClickCounter* camera = nullptr;
};

}  // namespace menus_test
