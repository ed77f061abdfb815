/*
 * Builds a JSON value as a tree and turns it into text in one recursive pass. Scalars are turned
 * to text when they are made, so writing only copies or quotes them. Objects and arrays share one
 * list of key and value pairs, and the kind decides whether the keys are written. A caller fills
 * the tree from the factories with Set and Add, then calls Written, which walks it through
 * WriteTo.
 */
#include "cli/Json.h"

#include <cstdio>

namespace
{
// Quoted, with the characters JSON must escape escaped; other UTF-8 passes as it is.
std::string Quoted(const std::string& utf8)
{
    std::string out = "\"";
    for (const char ch : utf8) {
        // Where char is signed, a UTF-8 byte such as 0xC3 is negative and would pass the test for
        // control characters below; as unsigned it is 195 and is copied unchanged.
        const auto byte = static_cast<unsigned char>(ch);
        switch (ch) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (byte < 0x20 || byte == 0x7F) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
                out += escaped;
            } else {
                out += ch;
            }
        }
    }
    return out + "\"";
}
}  // namespace

JsonValue JsonValue::Text(const std::string& utf8)
{
    JsonValue v;
    v.m_kind = Kind::Text;
    v.m_scalar = utf8;
    return v;
}

JsonValue JsonValue::Number(std::int64_t number)
{
    JsonValue v;
    v.m_kind = Kind::Number;
    v.m_scalar = std::to_string(number);
    return v;
}

JsonValue JsonValue::Bool(bool value)
{
    JsonValue v;
    v.m_kind = Kind::Bool;
    v.m_scalar = value ? "true" : "false";
    return v;
}

JsonValue JsonValue::Null()
{
    return JsonValue();
}

JsonValue JsonValue::Object()
{
    JsonValue v;
    v.m_kind = Kind::Object;
    return v;
}

JsonValue JsonValue::Array()
{
    JsonValue v;
    v.m_kind = Kind::Array;
    return v;
}

// A key given twice is not replaced: both members are written, in the order of the calls.
JsonValue& JsonValue::Set(const std::string& key, JsonValue value)
{
    m_members.emplace_back(key, std::move(value));
    return *this;
}

JsonValue& JsonValue::Add(JsonValue value)
{
    m_members.emplace_back(std::string(), std::move(value));
    return *this;
}

std::string JsonValue::Written() const
{
    std::string out;
    WriteTo(out, 0);
    return out + "\n";
}

// Writes no indent before its own first character, as the caller has already placed it after the
// key or at the element's start. An object with port 587 at depth 0 puts its member behind two
// spaces and its closing brace behind none.
void JsonValue::WriteTo(std::string& out, int depth) const
{
    switch (m_kind) {
    case Kind::Text:
        out += Quoted(m_scalar);
        return;
    case Kind::Number:
    case Kind::Bool:
        out += m_scalar;
        return;
    case Kind::Null:
        out += "null";
        return;
    case Kind::Object:
    case Kind::Array:
        break;
    }
    const bool object = m_kind == Kind::Object;
    if (m_members.empty()) {
        out += object ? "{}" : "[]";
        return;
    }
    out += object ? "{\n" : "[\n";
    const std::string indent(static_cast<std::size_t>(depth + 1) * 2, ' ');
    for (std::size_t i = 0; i < m_members.size(); ++i) {
        out += indent;
        if (object)
            out += Quoted(m_members[i].first) + ": ";
        m_members[i].second.WriteTo(out, depth + 1);
        out += i + 1 < m_members.size() ? ",\n" : "\n";
    }
    out += std::string(static_cast<std::size_t>(depth) * 2, ' ') + (object ? "}" : "]");
}
