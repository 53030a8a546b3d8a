#pragma once

#include "game/framework/Singleton.h"

#include <string>

namespace game {

/// The publisher's settings, read once from content/settings/game.json:
///   {"adAppId": "...", "bannerUnitId": "...", "interstitialUnitId": "...",
///    "storeDetailsPage": "market://...", "partnersPage": "https://...", "mailDomain": "example.com"}
/// A value that is missing or malformed is logged and left empty, which the users of that
/// value treat as "not configured". Reached through Singleton<PublisherSettings>::Instance().
class PublisherSettings : public Singleton<PublisherSettings> {
public:
    std::string adAppId;
    std::string bannerUnitId;
    std::string interstitialUnitId;
    /// The store's details page of the game's package (the rate button).
    std::string storeDetailsPage;
    /// The ad network's page on how its partners use data (the consent forms' learn button).
    std::string partnersPage;
    /// The domain of the customer-service mailbox, after the at sign.
    std::string mailDomain;

    /// Replaces every value with those of a settings file's text; `source` names it in log lines.
    void ReadFrom(const std::string& text, const std::string& source);
    /// Copies the identifiers and the store page into the advert classes' class-wide fields.
    void ApplyToAdverts() const;

    /// True for an address the system may be asked to open: https, http or market, with
    /// something after the scheme and no blanks or control characters.
    static bool IsOpenableAddress(const std::string& address);
    /// True for a mail domain: dot-separated labels of letters, digits and inner hyphens.
    static bool IsMailDomain(const std::string& domain);

private:
    friend class Singleton<PublisherSettings>;
    PublisherSettings();
};

}  // namespace game
