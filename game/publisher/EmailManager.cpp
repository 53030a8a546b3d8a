#include "game/publisher/EmailManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/framework/UiText.h"
#include "game/publisher/PublisherSettings.h"

#include <cctype>

namespace game {

void EmailManager::Declare(engine::TypeBuilder<EmailManager>& t) {
    DeclarePanel(t);
    t.Field("EmailNum", &EmailManager::EmailNum).Method("setEmail", &EmailManager::setEmail);
}

void EmailManager::Shown() {
    if (engine::Button* button = gameObject().GetComponent<engine::Button>()) button->SetEnabled(false);
}

void EmailManager::setEmail(const std::string& value) {
    if (HideOnRefusal(value)) return;
    // The value comes from outside the game and is shown as an address the player may write
    // to: only a plain local part is taken, and only with a configured domain behind it.
    if (!IsLocalPart(value)) {
        engine::Log::Write("EmailManager: refused the mailbox \"" + value + "\" from the host; text kept");
        return;
    }
    const std::string& domain = Singleton<PublisherSettings>::Instance().mailDomain;
    if (domain.empty()) {
        engine::Log::Write("EmailManager: no mail domain set; text kept");
        return;
    }
    if (EmailNum) EmailNum->SetText(UiText::Get("客服邮箱：") + value + "@" + domain);
}

bool EmailManager::IsLocalPart(const std::string& value) {
    if (value.empty() || value.size() > 64 || value.front() == '.' || value.back() == '.') return false;
    if (value.find("..") != std::string::npos) return false;
    for (unsigned char c : value)
        if (!std::isalnum(c) && c != '.' && c != '_' && c != '-' && c != '+') return false;
    return true;
}

}  // namespace game
