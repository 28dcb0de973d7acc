/*
 * Builds a label from a method's description: the name is turned into title case and stripped to
 * its letters, then the parameters follow in brackets. The content variant wraps the same text,
 * and a null method passes through both as no value.
 */
#include "core/utilities/MethodInfoExtensions.h"

#include "core/utilities/StringExtensions.h"

#include <fmt/ranges.h>

using namespace engine;

namespace TarnwickFPSRuntime::CoreModules::MethodInfoExtensions {

namespace {

std::string ShortName(const std::type_info& type) {
    // The real names of these two are those of templates with all their arguments.
    if (type == typeid(std::string)) {
        return "string";
    }
    return type == typeid(Vec3) ? "Vec3" : Types::NameOf(type);
}

} // namespace

std::optional<std::string> ToText(const MethodInfo* method, bool includeParameters) {
    if (method == nullptr) {
        return std::nullopt;
    }
    // Stays empty when parameters aren't wanted, which leaves bare brackets even for a method that
    // has some.
    std::vector<std::string> parameters;
    if (includeParameters) {
        for (const ParameterInfo& parameter : method->parameters) {
            parameters.push_back(fmt::format("{} {}", ShortName(*parameter.declaredType), parameter.name));
        }
    }
    // Title case must come first, while the underscores still mark the words; stripped first,
    // "reset_all" would end as "Resetall". Digits are lost too.
    const std::string name = StringExtensions::LettersOnly(StringExtensions::ToTitle(method->name));
    return fmt::format("{}({})", name, fmt::join(parameters, ", "));
}

std::optional<Content> ToContent(const MethodInfo* method, bool includeParameters) {
    const std::optional<std::string> text = ToText(method, includeParameters);
    return text ? std::optional(Content{*text}) : std::nullopt;
}

} // namespace TarnwickFPSRuntime::CoreModules::MethodInfoExtensions
