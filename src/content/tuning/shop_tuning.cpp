/*
 * Reads the shop file into a ShopTuning, either complete or laid over a built-in one.
 * parse_shop_tuning takes the four sections in turn; a section the file leaves out is copied from
 * the built-in shop, and without a built-in shop it is required. Inside a section each entry
 * starts from its built-in counterpart, found by position for fighters and deals and by name for
 * upgrade rows. The entry readers share the root reader's failure state, so root.ok() decides
 * whether reading goes on and whether a shop is returned.
 */
#include "content/tuning/shop_tuning.h"

#include <algorithm>

#include "content/tuning/fighter_tuning.h"
#include "platform/core/data.h"

namespace content {
namespace {

// Only whether base is null matters: an entry with a counterpart may leave fields out, a new one
// must give them.
engine::FieldMode shop_field_mode(const void* base) {
    return base ? engine::FieldMode::Overlay : engine::FieldMode::Complete;
}

FighterOffer read_fighter_offer(engine::DataReader r, const FighterOffer* base) {
    FighterOffer f = base ? *base : FighterOffer{};
    engine::read_fields(r, kFighterOfferFields, f, shop_field_mode(base));
    engine::refuse_unknown_fields(r, engine::known_fields<FighterOffer>({}, kFighterOfferFields));
    // Checked on the merged offer, so an overlay may omit the title but may not blank it.
    if (r.ok() && f.title.empty()) r.fail("title", "expected the fighter's name on the panel");
    return f;
}

bool plain_upgrade_name(const std::string& name) {
    return !name.empty() && std::all_of(name.begin(), name.end(),
                                        [](char c) { return (c >= 'a' && c <= 'z') || c == '_'; });
}

void read_upgrade_prices(engine::DataReader& r, UpgradeRow& u) {
    // A row laid over a built-in one arrives with that row's prices; a given list replaces them
    // whole and is not merged element by element.
    u.upgrade_prices.clear();
    for (double p : r.numbers("upgrade_prices")) {
        // The range tests come first, so that a number beyond kMostCoins is never cast to int. The
        // last test refuses fractions: 250.5 is cut to 250, which differs.
        if (p < 0 || p > kMostCoins || p != static_cast<int>(p)) {
            r.fail("upgrade_prices",
                   "expected whole numbers from 0 to " + std::to_string(kMostCoins));
            return;
        }
        u.upgrade_prices.push_back(static_cast<int>(p));
    }
}

const UpgradeRow* built_in_row(const ShopTuning* built_in, const std::string& name) {
    if (!built_in) return nullptr;
    for (const UpgradeRow& u : built_in->upgrades)
        if (u.name == name) return &u;
    return nullptr;
}

// One row; over the built-in row of the same name when there is one.
UpgradeRow read_upgrade_row(engine::DataReader r, const ShopTuning* built_in) {
    const std::string name = r.string("name");
    if (r.ok() && !plain_upgrade_name(name)) r.fail("name", "expected lower-case letters and '_'");
    // The name has to be read before anything else in the row, since it selects the built-in row
    // and with it the field mode. A name the built-in shop lacks makes a new row, which must be
    // complete.
    const UpgradeRow* base = built_in_row(built_in, name);
    UpgradeRow u = base ? *base : UpgradeRow{};
    u.name = name;
    const engine::FieldMode mode = shop_field_mode(base);
    engine::read_fields(r, kUpgradeRowFields, u, mode);
    engine::read_fields(r, kUpgradeEffectFields, u.effect, mode);
    engine::refuse_unknown_fields(
        r, engine::known_fields<UpgradeRow, kravok::UpgradeEffect>(
               {"name", "upgrade_prices"}, kUpgradeRowFields, kUpgradeEffectFields));
    // An overlay without the key keeps the built-in prices; a new row always has to supply them.
    if (r.ok() && (r.has("upgrade_prices") || !base)) read_upgrade_prices(r, u);
    if (r.ok() && u.final_value < u.initial_value)
        r.fail("final_value", "expected at least initial_value");
    // Checked on the result, so an overlay that raises final_value must
    // give the prices of the new levels too.
    if (r.ok() && static_cast<int>(u.upgrade_prices.size()) <= u.final_value)
        r.fail("upgrade_prices", "expected a price for every level up to final_value");
    return u;
}

std::array<Deal, 3> read_deals(engine::DataReader& root, std::string_view field,
                               const std::array<Deal, 3>* base) {
    std::array<Deal, 3> deals = base ? *base : std::array<Deal, 3>{};
    if (base && !root.has(field)) return deals;
    std::vector<engine::DataReader> list = root.array(field);
    // Deals have no names and are matched by position, so an overlay that changes one deal still
    // lists all three. The size test also keeps deals[i] in bounds.
    if (root.ok() && list.size() != deals.size()) {
        root.fail(field, "expected three deals");
        return deals;
    }
    for (std::size_t i = 0; i < list.size() && root.ok(); ++i) {
        engine::read_fields(list[i], kDealFields, deals[i], shop_field_mode(base));
        engine::refuse_unknown_fields(list[i], engine::known_fields<Deal>({}, kDealFields));
    }
    return deals;
}

}  // namespace

const UpgradeRow* ShopTuning::upgrade(std::string_view name) const {
    // The pointer refers into upgrades and is valid only until that vector changes.
    for (const UpgradeRow& u : upgrades)
        if (u.name == name) return &u;
    return nullptr;
}

std::optional<ShopTuning> parse_shop_tuning(std::string_view text, const std::string& source,
                                            const ShopTuning* built_in, std::string* error) {
    std::optional<engine::Data> data = engine::parse_data_file(text, source, error);
    if (!data) return std::nullopt;
    engine::DataReader root(*data, source);
    engine::refuse_unknown_fields(root,
                                  {"fighters", "upgrades", "medic_deals", "air_strike_deals"});
    ShopTuning shop;
    if (root.ok() && (root.has("fighters") || !built_in)) {
        const std::vector<engine::DataReader> entries = root.array("fighters");
        // The selection screens number fighters 1 to 3; each needs a price.
        if (root.ok() && entries.size() != static_cast<std::size_t>(kFighterCount))
            root.fail("fighters",
                      "expected one entry per fighter (" + std::to_string(kFighterCount) + ")");
        for (std::size_t i = 0; i < entries.size() && root.ok(); ++i) {
            const FighterOffer* base =
                built_in && i < built_in->fighters.size() ? &built_in->fighters[i] : nullptr;
            shop.fighters.push_back(read_fighter_offer(entries[i], base));
        }
    } else if (built_in) {
        shop.fighters = built_in->fighters;
    }
    // A given list also settles which rows exist and in what order: a built-in row it does not
    // name is left out of the result.
    if (root.ok() && (root.has("upgrades") || !built_in)) {
        for (engine::DataReader entry : root.array("upgrades")) {
            UpgradeRow u = read_upgrade_row(entry, built_in);
            if (!root.ok()) break;
            // The lookup must precede the push, or each row would find itself. Unique names are
            // what lets upgrade() stop at its first match.
            if (shop.upgrade(u.name))
                entry.fail("name", "the name \"" + u.name + "\" is used twice");
            shop.upgrades.push_back(std::move(u));
        }
    } else if (built_in) {
        shop.upgrades = built_in->upgrades;
    }
    if (root.ok())
        shop.medic_deals =
            read_deals(root, "medic_deals", built_in ? &built_in->medic_deals : nullptr);
    if (root.ok())
        shop.air_strike_deals =
            read_deals(root, "air_strike_deals", built_in ? &built_in->air_strike_deals : nullptr);
    if (!root.ok()) {
        if (error) *error = root.error();
        return std::nullopt;
    }
    return shop;
}

ShopTuning builtin_shop_tuning() {
    // The shipped copy passes through the same parser, with the same checks, as the file in the
    // asset folder.
    return engine::parse_builtin<ShopTuning>(kShopFile, parse_shop_tuning);
}

std::shared_ptr<const ShopTuning> load_shop_tuning(engine::World& world) {
    return engine::load_data_file<ShopTuning>(world, kShopFile, parse_shop_tuning,
                                              "the built-in prices and upgrades are used");
}

}  // namespace content
