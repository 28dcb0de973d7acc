/*
 * Turns a JSON file into data with its templates worked in. `Load` parses the file, `ExpandFile`
 * binds its parameters, then `Expand` walks the tree from the leaves up and has `Extend` replace a
 * node that names a template. `Extend` calls `ExpandFile` again for that template, so a chain of
 * templates is resolved from the deepest one outwards, with `chain` recording the files on the way
 * to catch cycles. Parsed templates are kept unexpanded until `Forget`, since their arguments
 * differ from use to use.
 */
#include "engine/assets/Documents.h"

#include <fmt/format.h>

#include <algorithm>

namespace engine {
namespace {

// "$params" is left out because `BindParameters` takes it off a document before `Expand` looks at
// the keys. One that is nested deeper is therefore an error.
constexpr std::array LoaderKeys{"$type", "$extends", "$with", "$overrides"};

std::string_view TypeName(const Data& node) {
    const Data* type = node.Find("$type");
    return type != nullptr ? std::string_view(type->AsString()) : "";
}

} // namespace

Data Documents::Load(std::string_view path) {
    Chain chain;
    return ExpandFile(Parse(path), path, nullptr, chain);
}

const std::string& Documents::TypeNameOf(const std::string& path) {
    // The entry is made first, so that a cycle ends here; loading the file reports it.
    const auto [entry, added] = typeNames.try_emplace(path);
    if (added) {
        const Data document = Parse(path);
        const Data* base = document.Find("$extends");
        entry->second = TypeName(document);
        if (entry->second.empty() && base != nullptr && files.Exists(base->AsString() + ".json")) {
            // The recursion may add entries to the map, but that leaves `entry` valid.
            entry->second = TypeNameOf(base->AsString());
        }
    }
    return entry->second;
}

// This also ends the life of the names that `TypeNameOf` has returned by reference.
void Documents::Forget() {
    sharedFiles.clear();
    typeNames.clear();
}

// Without a "name", an object that extends "enemies/Bat" is called "Bat". A path without a slash
// is used whole, because `npos + 1` is 0.
std::string Documents::ObjectName(const Data& object, std::string_view fallback) {
    if (const Data* name = object.Find("name")) {
        return name->AsString();
    }
    const Data* base = object.Find("$extends");
    const std::string_view path = base != nullptr ? std::string_view(base->AsString()) : fallback;
    return std::string(path.substr(path.rfind('/') + 1));
}

Data Documents::Parse(std::string_view path) const {
    const std::string file = fmt::format("{}.json", path);
    return Data::Parse(files.Read(file), file);
}

// Errors are reported at `reference`, the place that names the template. The result must stay as
// parsed: `ExpandFile` works on a copy, so the next use can bind other arguments.
const Data& Documents::Shared(const Data& reference) {
    const std::string& path = reference.AsString();
    if (const auto found = sharedFiles.find(path); found != sharedFiles.end()) {
        return found->second;
    }
    if (!AssetFiles::StaysInside(path)) {
        reference.Fail(fmt::format("the path '{}' leaves the asset root", path));
    }
    if (!files.Exists(path + ".json")) {
        reference.Fail(fmt::format("there is no asset '{}' to extend", path));
    }
    return sharedFiles[path] = Parse(path);
}

// `named` has to be read first, because expanding can bring in the name of a template. Parameters
// are bound before `Expand`, so they can also supply a value that it acts on, such as the path in
// "$extends".
Data Documents::ExpandFile(Data document, std::string_view path, const Data* arguments, Chain& chain) {
    const bool named = document.Find("name") != nullptr;
    chain.emplace_back(path);
    BindParameters(document, arguments, chain);
    Expand(document, chain);
    chain.pop_back();

    // A template goes by the name of its own file, not by that of the one it extends.
    TakeMember(document, "$extends");
    if (!named && TypeName(document).empty()) {
        TakeMember(document, "name");
    }
    return document;
}

// Arguments replace the defaults in "$params". One that is not declared here moves on to the
// template below: if B has no `speed` but extends A, then `speed` joins B's "$with" and is bound
// when A is expanded. With nothing below, it is an error.
void Documents::BindParameters(Data& document, const Data* arguments, const Chain& chain) {
    std::optional<Data> parameters = TakeMember(document, "$params");
    std::vector<Data> passedOn;
    for (const Data& argument : arguments != nullptr ? arguments->Members() : std::vector<Data>()) {
        if (parameters && parameters->Find(argument.key) != nullptr) {
            SetMember(*parameters, argument);
        } else if (document.Find("$extends") != nullptr) {
            passedOn.push_back(argument);
        } else {
            argument.Fail(NoParameter(argument, chain));
        }
    }
    if (parameters) {
        Substitute(document, *parameters);
    }
    // Copying `arguments` and emptying the copy gives a "$with" that still has its key and its
    // place in the source.
    if (!passedOn.empty() && document.Find("$with") == nullptr) {
        SetMember(document, *arguments);
        FindMember(document, "$with")->children.clear();
    }
    // This comes after the substitution, so passed values are not searched for this file's
    // parameters. A passed argument replaces one of the same name in the file's own "$with".
    for (Data& argument : passedOn) {
        SetMember(*FindMember(document, "$with"), std::move(argument));
    }
}

// For the chain level, bat, enemy and an argument written in level.json, the message names
// bat.json as the file addressed and enemy.json as what it extends.
std::string Documents::NoParameter(const Data& argument, const Chain& chain) {
    // An argument goes on down the chain until a file declares it. It was given to the file after the one that it is
    // written in, and the files below that one are what it extends.
    const auto writer =
        std::ranges::find_if(chain, [&](const std::string& path) { return path + ".json" == *argument.file; });
    const auto addressed = writer == chain.end() ? chain.end() - 1 : writer + 1;
    if (addressed + 1 >= chain.end()) {
        return fmt::format("{}.json has no parameter '{}'", chain.back(), argument.key);
    }
    std::vector<std::string> bases;
    for (auto base = addressed + 1; base != chain.end(); ++base) {
        bases.push_back(*base + ".json");
    }
    return fmt::format("{}.json has no parameter '{}', nor has what it extends ({})", *addressed, argument.key,
                       fmt::join(bases, ", "));
}

// The whole text must be the parameter: with `hit` at 3, "$hit" becomes 3, but "$hit points" stays
// as it is. The node keeps its own key, and the value put in is not searched again.
void Documents::Substitute(Data& node, const Data& parameters) {
    if (const Data* value = node.text.starts_with('$') ? parameters.Find(node.text.substr(1)) : nullptr) {
        std::string key = std::move(node.key);
        node = *value;
        node.key = std::move(key);
        return;
    }
    for (Data& child : node.children) {
        Substitute(child, parameters);
    }
}

// Children go first, so the contents of "$with" and "$overrides" are already expanded when
// `Extend` takes them.
void Documents::Expand(Data& node, Chain& chain) {
    for (Data& child : node.children) {
        if (child.key.starts_with('$') && std::ranges::find(LoaderKeys, child.key) == LoaderKeys.end()) {
            child.Fail(fmt::format("'{}' means nothing here", child.key));
        }
        Expand(child, chain);
    }
    // An expanded object keeps its "$extends". It can turn up here again as the value of an
    // argument and must not be extended twice.
    if (!node.IsObject() || node.expanded) {
        return;
    }
    if (node.Find("$extends") != nullptr) {
        Extend(node, chain);
    } else if (const Data* arguments = node.Find("$with")) {
        arguments->Fail("'$with' needs '$extends' beside it");
    } else if (const Data* overrides = node.Find("$overrides")) {
        overrides->Fail("'$overrides' needs '$extends' beside it");
    }
}

void Documents::Extend(Data& node, Chain& chain) {
    const std::optional<Data> arguments = TakeMember(node, "$with");
    const std::optional<Data> overrides = TakeMember(node, "$overrides");
    const Data& reference = node["$extends"];
    // `chain` holds the files still being expanded, so a template found in it would extend itself
    // without end: a, b and then a again.
    if (std::ranges::find(chain, reference.AsString()) != chain.end()) {
        reference.Fail(fmt::format("a cycle of templates: {} -> {}", fmt::join(chain, " -> "), reference.text));
    }

    // Overrides are applied before the node's own members, so their paths find inherited objects
    // and not those that the node adds.
    Data result = ExpandFile(Shared(reference), reference.text, arguments ? &*arguments : nullptr, chain);
    for (const Data& change : overrides ? overrides->Members() : std::vector<Data>()) {
        Override(result, change.key, change);
    }
    // "$extends" was not taken out of the node, so it is merged in too, and `ObjectName` can fall
    // back on it.
    MergeObject(result, node);
    // The result takes the key and source position of the node it replaces, not those of the
    // template.
    result.key = std::move(node.key);
    result.line = node.line;
    result.file = node.file;
    result.expanded = true;
    node = std::move(result);
}

// Objects merge member by member if the change names no type or the same one. Over {"$type":
// "Circle", "r": 1}, the change {"r": 2} sets just the radius, while one with "$type": "Box"
// replaces the whole. Lists and plain values are replaced whole too.
void Documents::Merge(Data& base, const Data& change) {
    const bool merges = base.IsObject() && change.IsObject() && !change.expanded &&
                        (TypeName(change).empty() || TypeName(change) == TypeName(base));
    if (!merges) {
        base = change;
        return;
    }
    for (const Data& member : change.children) {
        if (Data* inherited = FindMember(base, member.key)) {
            Merge(*inherited, member);
        } else {
            base.children.push_back(member);
        }
    }
}

// Child lists add up: Body and Gun in the template and Hat in the change give Body, Gun, Hat.
// Where the base has a "$type", "children" is a field like the others and goes through `Merge`.
void Documents::MergeObject(Data& base, const Data& change) {
    for (const Data& member : change.Members()) {
        Data* inherited = FindMember(base, member.key);
        if (inherited == nullptr) {
            base.children.push_back(member);
        } else if ((member.key == "children" || member.key == "objects") && TypeName(base).empty()) {
            inherited->children.insert(inherited->Items().end(), member.Items().begin(), member.Items().end());
        } else {
            Merge(*inherited, member);
        }
    }
}

// Walks one name per call: "Body/Gun" finds Body, then looks for Gun among its children. If
// siblings share a name, the first is taken.
void Documents::Override(Data& object, std::string_view path, const Data& change) {
    const std::string_view name = path.substr(0, path.find('/'));
    Data* list = FindMember(object, object.Find("objects") != nullptr ? "objects" : "children");
    std::vector<Data> none;
    std::vector<Data>& children = list != nullptr ? list->children : none;
    const auto child = std::ranges::find_if(children, [&](const Data& each) { return ObjectName(each) == name; });
    if (child == children.end()) {
        change.Fail(fmt::format("there is no inherited object '{}' to override", change.key));
    }

    // At the last step, null removes the object, an expanded template takes its place, and other
    // data is merged into it.
    if (name.size() < path.size()) {
        Override(*child, path.substr(name.size() + 1), change);
    } else if (change.IsNull()) {
        children.erase(child);
    } else if (change.expanded) {
        // The replacement keeps the old name, so paths to this object still lead to it. The key
        // may be a longer path, hence the text is cut to its last step.
        Data keptName = change.KeyAsValue();
        keptName.key = "name";
        keptName.text = name;
        *child = change;
        SetMember(*child, std::move(keptName));
    } else {
        MergeObject(*child, change);
    }
}

Data* Documents::FindMember(Data& object, std::string_view key) {
    return const_cast<Data*>(object.Find(key));
}

void Documents::SetMember(Data& object, Data member) {
    Data* existing = FindMember(object, member.key);
    (existing != nullptr ? *existing : object.children.emplace_back()) = std::move(member);
}

std::optional<Data> Documents::TakeMember(Data& object, std::string_view key) {
    Data* member = FindMember(object, key);
    if (member == nullptr) {
        return std::nullopt;
    }
    // The value must be moved out before the erase, which shifts later members into its slot.
    // `member` points into `children`, so its distance from the start is the index.
    Data taken = std::move(*member);
    object.children.erase(object.children.begin() + (member - object.children.data()));
    return taken;
}

} // namespace engine
