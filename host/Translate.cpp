/*
 * Keeps one process-wide pair of translation functions and sends texts through them, or returns
 * the texts as written while none is set. FillIn does not use the pair and works on any text.
 */
#include "host/Translate.h"

namespace
{
Translator g_one = nullptr;
PluralTranslator g_plural = nullptr;
}  // namespace

void SetTranslators(Translator one, PluralTranslator plural)
{
    g_one = one;
    g_plural = plural;
}

std::string Tr(const char* text)
{
    if (!text)
        return {};
    return g_one ? g_one(text) : std::string(text);
}

std::string TrPlural(const char* one, const char* many, unsigned long n)
{
    if (g_plural)
        return g_plural(one, many, n);
    return n == 1 ? std::string(one) : std::string(many);
}

std::string FillIn(const std::string& text, std::initializer_list<std::string> values)
{
    std::string out;
    auto value = values.begin();
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 1 < text.size()) {
            // Once the values run out, a further "%s" stays as written. Inserted values are not
            // scanned again, so a "%s" inside one is kept.
            if (text[i + 1] == 's' && value != values.end()) {
                out += *value++;
                ++i;
                continue;
            }
            if (text[i + 1] == '%') {
                out += '%';
                ++i;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}
