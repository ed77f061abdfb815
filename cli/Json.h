#pragma once
// JSON as lp2cel prints it for programs: one value built up and written out whole, with keys
// in the order they were given.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class JsonValue
{
public:
    static JsonValue Text(const std::string& utf8);
    static JsonValue Number(std::int64_t number);
    static JsonValue Bool(bool value);
    static JsonValue Null();
    static JsonValue Object();
    static JsonValue Array();

    // For an object: the member `key` (added at the end); for an array: one more element.
    JsonValue& Set(const std::string& key, JsonValue value);
    JsonValue& Add(JsonValue value);

    // The value as JSON text, indented by two spaces a level, ending with a line break.
    std::string Written() const;

private:
    enum class Kind
    {
        Text,
        Number,
        Bool,
        Null,
        Object,
        Array
    };
    void WriteTo(std::string& out, int depth) const;

    Kind m_kind = Kind::Null;
    std::string m_scalar;                                      // a text's UTF-8, or a number or truth as written
    std::vector<std::pair<std::string, JsonValue>> m_members;  // an object's, or an array's (no key)
};
