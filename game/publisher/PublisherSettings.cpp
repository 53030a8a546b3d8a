/*
 * Loads the publisher's settings from JSON and hands them to the advert classes. The constructor
 * reads the file and passes its text to ReadFrom, which checks each value by itself, so one bad
 * entry leaves the others intact. ApplyToAdverts copies the results into other classes' fields, so
 * it has to run again after a later ReadFrom for the adverts to see the new values.
 */
#include "game/publisher/PublisherSettings.h"

#include "engine/core/Log.h"
#include "engine/io/ContentPaths.h"
#include "engine/io/JsonText.h"
#include "game/publisher/Ads.h"
#include "game/publisher/InterstitialAndRating.h"
#include "game/publisher/RatingScreen.h"

#include <nlohmann/json.hpp>

#include <functional>

namespace game {

namespace {

using Check = std::function<bool(const std::string&)>;

// An empty `valid` accepts any string, including an empty one. All failures return an empty
// string, so callers cannot tell them apart except in the log.
std::string ReadString(const nlohmann::json& doc, const char* name, const std::string& source, const Check& valid) {
    const auto it = doc.find(name);
    if (it == doc.end() || !it->is_string()) {
        engine::Log::Write(source + ": \"" + name + "\" must be a string; left unset");
        return {};
    }
    std::string value = it->get<std::string>();
    if (valid && !valid(value)) {
        engine::Log::Write(source + ": \"" + name + "\" is malformed (\"" + value + "\"); left unset");
        return {};
    }
    return value;
}

// Both bounds are exclusive: the space (0x20), the delete character (0x7f) and all bytes of
// non-ASCII UTF-8 text fail.
bool IsPlainAscii(unsigned char c) { return c > 0x20 && c < 0x7f; }

}  // namespace

PublisherSettings::PublisherSettings() {
    const std::string path = engine::ContentPaths::Root() + "/settings/game.json";
    if (const std::optional<std::string> text = engine::ContentPaths::ReadText(path))
        ReadFrom(*text, path);
    else
        engine::Log::Write(path + ": cannot be read; advert identifiers and addresses left unset");
}

void PublisherSettings::ReadFrom(const std::string& text, const std::string& source) {
    std::string error;
    const nlohmann::json doc = engine::JsonText::Parse(text, error);
    // Anything but an object is replaced by an empty object, so the reads below still run and
    // clear values left from an earlier call.
    const nlohmann::json settings = doc.is_object() ? doc : nlohmann::json::object();
    if (!doc.is_object())
        engine::Log::Write(source + ": " + (error.empty() ? "not a JSON object" : error) + "; every setting left unset");
    const Check anyText;
    adAppId = ReadString(settings, "adAppId", source, anyText);
    bannerUnitId = ReadString(settings, "bannerUnitId", source, anyText);
    interstitialUnitId = ReadString(settings, "interstitialUnitId", source, anyText);
    storeDetailsPage = ReadString(settings, "storeDetailsPage", source, IsOpenableAddress);
    partnersPage = ReadString(settings, "partnersPage", source, IsOpenableAddress);
    mailDomain = ReadString(settings, "mailDomain", source, IsMailDomain);
}

void PublisherSettings::ApplyToAdverts() const {
    InterstitialAndRating::IdBanner = bannerUnitId;
    InterstitialAndRating::IdInterstitial = interstitialUnitId;
    InterstitialAndRating::RateAddress = storeDetailsPage;
    RatingScreen::RateAddress = storeDetailsPage;
    Ads::BannerUnitId = bannerUnitId;
    Ads::InterstitialUnitId = interstitialUnitId;
    // An AdAppId the instance already carries wins over the settings file; without an instance the
    // identifier is not passed on.
    if (Ads* ads = Ads::Instance(); ads && ads->AdAppId.empty()) ads->AdAppId = adAppId;
}

bool PublisherSettings::IsOpenableAddress(const std::string& address) {
    bool schemeKnown = false;
    for (const char* scheme : {"https://", "http://", "market://"}) {
        const std::string prefix = scheme;
        if (address.size() > prefix.size() && address.compare(0, prefix.size(), prefix) == 0) schemeKnown = true;
    }
    if (!schemeKnown) return false;
    for (unsigned char c : address)
        if (!IsPlainAscii(c)) return false;
    return true;
}

bool PublisherSettings::IsMailDomain(const std::string& domain) {
    if (domain.empty() || domain.size() > 253) return false;
    size_t labelStart = 0;
    // The bound includes size() so that a trailing dot is seen as an empty last label: for
    // "a.com." labelStart reaches 6, the length is 0 and the domain is refused.
    while (labelStart <= domain.size()) {
        const size_t dot = domain.find('.', labelStart);
        const size_t labelEnd = dot == std::string::npos ? domain.size() : dot;
        const size_t length = labelEnd - labelStart;
        // The zero-length test comes first; it keeps labelEnd - 1 from pointing before the label.
        if (length == 0 || length > 63 || domain[labelStart] == '-' || domain[labelEnd - 1] == '-') return false;
        for (size_t i = labelStart; i < labelEnd; ++i) {
            const unsigned char c = domain[i];
            if (!std::isalnum(c) && c != '-') return false;
        }
        if (dot == std::string::npos) break;
        labelStart = dot + 1;
    }
    // A single label such as "localhost" passes the loop but is refused here.
    return domain.find('.') != std::string::npos;
}

}  // namespace game
