#pragma once
// Parsed JSON data files, and a reader that maps them into plain records
// with errors that name the file, the field and what was expected.
//
//     DataReader r(*data, "assets/GameSettings.json");
//     settings.timeScale = r.number("timeScale", 1.0f);
//     for (DataReader a : r.array("attacks")) attacks.push_back(read_attack(a));
//     if (!r.ok()) log_error(r.error());

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class Data {
  public:
    enum class Kind { Null, Bool, Number, String, Array, Object };

    // The parsed tree, or nullopt with a message in `error`.
    static std::optional<Data> parse(std::string_view text, std::string* error = nullptr);

    Data() = default;
    Kind kind() const { return kind_; }
    bool is_null() const { return kind_ == Kind::Null; }
    bool as_bool() const { return bool_; }
    double as_number() const { return number_; }
    const std::string& as_string() const { return string_; }
    const std::vector<Data>& items() const { return items_; }
    const std::vector<std::pair<std::string, Data>>& members() const { return members_; }
    const Data* find(std::string_view key) const;

    static Data make_null() { return {}; }
    static Data make_bool(bool b);
    static Data make_number(double n);
    static Data make_string(std::string s);
    static Data make_array(std::vector<Data> items);
    static Data make_object(std::vector<std::pair<std::string, Data>> members);

  private:
    Kind kind_ = Kind::Null;
    bool bool_ = false;
    double number_ = 0;
    std::string string_;
    std::vector<Data> items_;
    std::vector<std::pair<std::string, Data>> members_;
};

const char* kind_name(Data::Kind kind);

// A data file's text, parsed and checked to hold an object at the top: the
// tree, or nullopt with "source: what is wrong" in *error.
std::optional<Data> parse_data_file(std::string_view text, std::string_view source,
                                    std::string* error);

class DataReader {
  public:
    DataReader(const Data& node, std::string source);

    bool has(std::string_view field) const;
    // Required fields: a missing or mistyped one records an error and
    // yields the type's zero value.
    double number(std::string_view field);
    int integer(std::string_view field);
    bool boolean(std::string_view field);
    std::string string(std::string_view field);
    // Optional fields: absent gives the fallback; present but mistyped is
    // still an error.
    double number(std::string_view field, double fallback);
    int integer(std::string_view field, int fallback);
    bool boolean(std::string_view field, bool fallback);
    std::string string(std::string_view field, std::string fallback);

    // Range-checked numbers: a value outside [lo, hi] (or not finite) is an
    // error naming the range. The forms with a fallback are optional fields.
    double number_in(std::string_view field, double lo, double hi);
    double number_in(std::string_view field, double lo, double hi, double fallback);
    int integer_in(std::string_view field, int lo, int hi);
    int integer_in(std::string_view field, int lo, int hi, int fallback);

    // Lists of plain values.
    std::vector<double> numbers(std::string_view field);
    std::vector<std::string> strings(std::string_view field);

    DataReader object(std::string_view field);
    std::vector<DataReader> array(std::string_view field);
    std::vector<DataReader> optional_array(std::string_view field);

    const Data& node() const { return *node_; }
    const std::string& path() const { return path_; }
    bool ok() const { return shared_->error.empty(); }
    // The first error found, as "source: path: message".
    const std::string& error() const { return shared_->error; }
    // Records an error of the caller's own (a value out of range, say).
    void fail(std::string_view field, std::string_view message);
    // "source: path.field", as errors name a field.
    std::string where(std::string_view field) const;

  private:
    struct Shared {
        std::string source;
        std::string error;
    };
    DataReader(const Data& node, std::string path, std::shared_ptr<Shared> shared);
    const Data* field_of(std::string_view field, Data::Kind kind, bool required);
    double read_number(std::string_view field, double fallback, bool required);
    int read_integer(std::string_view field, int fallback, bool required);
    double checked_number(std::string_view field, double value, double lo, double hi);
    int checked_integer(std::string_view field, int value, int lo, int hi);
    std::string field_path(std::string_view field) const;

    const Data* node_;
    std::string path_;
    std::shared_ptr<Shared> shared_;
};

}  // namespace engine
