/*
 * Loads the JSON tables once and keeps them for the rest of the run. The first call of Get runs
 * the three readers, which fill separate fields of one MetaTables, and later calls return the same
 * object. Rows keep their order from the file.
 */
#include "content/templates/meta/MetaTables.h"

#include <nlohmann/json.hpp>

#include "engine/core/EnumNames.h"
#include "engine/platform/Assets.h"

namespace vantorq {
namespace {

using Json = nlohmann::json;

constexpr Vec2 kSkillIconOffset{0, 6};
constexpr Vec2 kSkillIconSize{124, 124};

// Malformed text makes parse throw, so a broken table stops the load instead of leaving a list
// half filled.
Json Read(std::string_view asset) {
    return Json::parse(Assets::Read(asset).value());
}

std::string Text(const Json& row, const char* key) {
    return row.at(key).get<std::string>();
}

// Takes a copy to lower in place: "DE" gives "flags/de.png". The cast to unsigned char is needed
// because tolower is undefined for negative values.
Sprite FlagOf(std::string code) {
    for (char& letter : code) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return Sprite("flags/" + code + ".png");
}

void ReadProgression(MetaTables& tables) {
    const Json file = Read("meta/progression.json");
    file.at("levelSpans").get_to(tables.levelSpans);
    for (const Json& row : file.at("skills")) {
        const SkillIconData look{.type = EnumFromName<SkillType>(Text(row, "type")).value(),
                                 .icon = Sprite(Text(row, "icon")),
                                 .description = Text(row, "description"),
                                 .pos = kSkillIconOffset,
                                 .scale = kSkillIconSize};
        // The cost is required, and at() throws without it; a row with no amount gets 0.
        tables.skills.push_back({look, row.at("cost"), row.value("amount", 0.f)});
    }
    for (const Json& row : file.at("leagues")) {
        tables.leagues.push_back(
            {Text(row, "name"), Text(row, "icon"), row.at("framed"), ParseColor(Text(row, "color")).value()});
    }
}

void ReadWheel(MetaTables& tables) {
    const Json file = Read("meta/wheel.json");
    for (const Json& row : file.at("slots")) {
        const Prize prize{EnumFromName<RewardType>(Text(row, "type")).value(), row.at("amount")};
        tables.wheel.push_back({prize, row.at("weight"), row.at("haptic"), ParseColor(Text(row, "color")).value()});
    }
}

void ReadIdentities(MetaTables& tables) {
    const Json rivals = Read("meta/rivals.json");
    // Has to come before the pairings, since get_to replaces the list's contents.
    rivals.at("names").get_to(tables.rivalNames);
    // Every pairing is a name too: thousands, so that one list hardly ever shows the same rival twice.
    for (const Json& nickname : rivals.at("nicknames")) {
        // Joins the parts with nothing between them. 30 nicknames and 40 given names would add
        // 1200 names.
        for (const Json& givenName : rivals.at("givenNames"))
            tables.rivalNames.push_back(nickname.get<std::string>() + givenName.get<std::string>());
    }
    for (const Json& code : rivals.at("flags")) tables.flags.push_back(FlagOf(code));

    const Json countries = Read("countries.json");
    for (const Json& row : countries.at("3166-1")) {
        const std::string code = Text(row, "alpha_2");
        // Unlike the rivals' flags above, a country whose picture doesn't exist is left out.
        if (const Sprite flag = FlagOf(code); Assets::Exists(flag.Name())) tables.countries.push_back({code, flag});
    }
    tables.geolocationHost = Text(Read("meta/geolocation.json"), "host");
}

}  // namespace

// A local static is initialised once, even with several threads calling. If a reader throws, the
// next call tries again.
const MetaTables& MetaTables::Get() {
    static const MetaTables tables = [] {
        MetaTables read;
        ReadProgression(read);
        ReadWheel(read);
        ReadIdentities(read);
        return read;
    }();
    return tables;
}

}  // namespace vantorq
