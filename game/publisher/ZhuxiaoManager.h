#pragma once

#include "game/publisher/PressPanel.h"

namespace game {

/// The account-cancellation panel: pressing it asks the host to open account cancellation.
class ZhuxiaoManager : public PressPanel {
public:
    /// The host's answer: "-1" hides the panel.
    void setZhuxiao(const std::string& value) { Answer(value); }

    static void Declare(engine::TypeBuilder<ZhuxiaoManager>& t) {
        DeclarePressPanel(t);
        t.Method("setZhuxiao", &ZhuxiaoManager::setZhuxiao);
    }

protected:
    const char* QueryAction() const override { return "SetZhuxiao"; }
    const char* Receiver() const override { return "setZhuxiao"; }
    const char* PressAction() const override { return "Zhuxiao"; }
};

}  // namespace game
