/*
 * Describes, as plain data, which control should stand in for a member's usual one. Some classes
 * are bare markers whose presence is the whole message, while others carry limits, labels or the
 * names of members and methods. Such names are kept as text and are not checked here, so renaming
 * a method means changing the text by hand. An optional name starts empty, which stands for none
 * given.
 */
#pragma once

#include "core/attributes/TarnwickBaseAttribute.h"

namespace TarnwickFPSRuntime::CoreModules {

/// Replaces how a member is drawn.
struct ViewAttribute : TarnwickBaseAttribute {
protected:
    ViewAttribute() = default;
};

struct ArrayAttribute final : ViewAttribute {
    static constexpr std::string_view DefaultElementLabelFormat = "Element {niceIndex}";
    static constexpr std::string_view DefaultCountLabelFormat = "{count} Elements";

    // Starts as a copy of the default, so changing one annotation's label leaves the shared
    // constant and other annotations alone.
    std::string ElementLabel{DefaultElementLabelFormat};
    std::string CountLabel{DefaultCountLabelFormat};
    std::string GetElementLabelCallback;
};

/// Offers the assets of one class in a folder.
struct AssetSelecterAttribute final : ViewAttribute {
    enum class SearchOption { TopDirectoryOnly, AllDirectories };

    // Null until set, so an annotation made without further steps names no class.
    const engine::TypeInfo* AssetType = nullptr;
    std::string Path = "Assets";
    // By default subfolders are searched as well; `TopDirectoryOnly` keeps to `Path` itself.
    SearchOption Search = SearchOption::AllDirectories;
};

/// Names the methods that draw the member.
struct CustomViewAttribute final : ViewAttribute {
    std::string ViewInitialization;
    std::string ViewGUI;
    std::string ViewHeight;
};

/// Offers the subclasses that a polymorphic field can hold.
struct DropdownReferenceAttribute final : ViewAttribute {
    bool FoldoutToggle = true;
};

struct FilePathAttribute final : ViewAttribute {
    std::string Title = "Choose file...";
    std::string Directory;
    std::string Extension;
    bool RelativePath = false;
};

struct FolderPathAttribute final : ViewAttribute {
    std::string Title = "Choose folder...";
    std::string Folder;
    std::string DefaultName;
    bool RelativePath = false;
};

struct HideExpandButtonAttribute final : ViewAttribute {};
struct SceneSelecterAttribute final : ViewAttribute {};
struct TagPopupAttribute final : ViewAttribute {};
struct TextAreaAttribute final : ViewAttribute {};
struct ToggleLeftAttribute final : ViewAttribute {};

/// A slider with a handle for each end of a range.
struct MinMaxSliderAttribute final : ViewAttribute {
    MinMaxSliderAttribute(float min, float max) : min(min), max(max) {}

    float min;
    float max;
};

struct ReorderableListAttribute final : ViewAttribute {
    // The placeholder here is `{index}`, whereas `ArrayAttribute` starts with `{niceIndex}`; a
    // label copied from one to the other needs its placeholder checked.
    std::string ElementLabel = "Element {index}";
    std::string NoneElementLabel;
    bool Draggable = true;
    bool DrawClearButton = false;
    bool DisplayHeader = true;
    bool DisplaySeparator = false;
    bool RightFoldoutToggle = false;
    std::string OnNoneElementGUICallback;
    std::string OnElementGUICallback;
    std::string GetElementLabelCallback;
    std::string GetElementHeightCallback;
    std::string OnAddCallbackCallback;
    std::string OnRemoveCallbackCallback;
    std::string OnDropdownButtonCallback;
    std::string OnHeaderGUICallback;
};

struct SearchableEnumAttribute final : ViewAttribute {
    bool Sort = false;
    float Height = 200.0f;
    std::vector<std::string> DisableValues;
    std::vector<std::string> HideValues;
};

/// Each bound is a number, or the name of the member that holds it.
struct SliderAttribute final : ViewAttribute {
    SliderAttribute(float min, float max) : minValue(min), maxValue(max) {}
    SliderAttribute(std::string min, std::string max) : minProperty(std::move(min)), maxProperty(std::move(max)) {}
    // The mixed forms let one end be fixed while the other follows a member.
    // `SliderAttribute(0.0f, "maxSpeed")` stores 0 in `minValue` and the name in `maxProperty`;
    // `maxValue` stays 0 and is not the bound. So look at the property text of an end before using
    // its number.
    SliderAttribute(std::string min, float max) : maxValue(max), minProperty(std::move(min)) {}
    SliderAttribute(float min, std::string max) : minValue(min), maxProperty(std::move(max)) {}

    float minValue = 0.0f;
    float maxValue = 0.0f;
    std::string minProperty;
    std::string maxProperty;
};

struct ValueDropdownAttribute final : ViewAttribute {
    explicit ValueDropdownAttribute(std::string ienumerable) : ienumerable(std::move(ienumerable)) {}

    std::string ienumerable; ///< The member that lists the choices.
};

struct VisualClampAttribute final : ViewAttribute {
    // Both limits are plain numbers; unlike a slider's, they cannot name a member.
    VisualClampAttribute(float minValue, float maxValue) : minValue(minValue), maxValue(maxValue) {}

    float minValue;
    float maxValue;
};

} // namespace TarnwickFPSRuntime::CoreModules
