#pragma once
// The shipped numbers of a fighter or an enemy (the program's built-in copy
// of assets/fighters.json and assets/enemies.json), read through the
// components' own tables, so that a unit built by hand in a test behaves
// as the templates build it.

#include <gtest/gtest.h>

#include <string_view>

#include "platform/core/data.h"
#include "platform/core/tunables.h"

namespace testing_support {

// The `index`-th entry of the list `list` in the built-in `file`, or the
// one named `name`, read into T through `table`.
template <class T>
T shipped_tuning(std::string_view file, std::string_view list, engine::FieldTable<T> table,
                 std::string_view name = {}) {
    T out{};
    const std::optional<std::string_view> text = engine::builtin_data(file);
    EXPECT_TRUE(text) << file;
    if (!text) return out;
    std::string error;
    const std::optional<engine::Data> data = engine::parse_data_file(*text, file, &error);
    EXPECT_TRUE(data) << error;
    if (!data) return out;
    engine::DataReader root(*data, std::string(file));
    for (engine::DataReader entry : root.array(list)) {
        if (!name.empty() && entry.string("name", "") != name) continue;
        engine::read_fields(entry, table, out);
        EXPECT_TRUE(root.ok()) << root.error();
        return out;
    }
    ADD_FAILURE() << file << " has no entry " << name;
    return out;
}

}  // namespace testing_support
