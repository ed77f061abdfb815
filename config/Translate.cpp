/*
 * Passes text through two replaceable function pointers, giving it back untranslated while they
 * are null.
 */
#include "config/Translate.h"

namespace {
Translator g_one = nullptr;
PluralTranslator g_plural = nullptr;
}  // namespace

void SetTranslators(Translator one, PluralTranslator plural) {
    g_one = one;
    g_plural = plural;
}

std::string Tr(const char* text) {
    if (!text) return {};
    return g_one ? g_one(text) : std::string(text);
}

std::string TrPlural(const char* one, const char* many, unsigned long n) {
    // Without a plural translator only 1 takes `one`; 0 takes `many`.
    if (g_plural) return g_plural(one, many, n);
    return n == 1 ? std::string(one) : std::string(many);
}
