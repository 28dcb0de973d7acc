/*
 * Shows the selected option and, when opened, builds a list of buttons to choose from. The list is
 * made afresh each time, directly under the outermost canvas, and `list` is set exactly while it
 * is open. A clear button behind the rows closes it, and a row closes it and then selects its
 * option. The selection goes through `Index`, which turns an out-of-range number into -1, and
 * `Arrange` copies its text to the label.
 */
#include "engine/ui/widgets/Dropdown.h"

#include "engine/math/Rects.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/ScrollView.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int ListOrder = 30000;
/// Of a row's height.
constexpr float PaddingShare = 0.1f;
constexpr float RadiusShare = 0.2f;

Ref<Image> AddShape(std::string name, Transform& parent, Color color, float radius = 0.0f) {
    const Ref<Image> image = CreateObject(std::move(name), parent)->AddComponent<Image>();
    image->SetColor(color);
    image->SetRadius(radius);
    return image;
}

} // namespace

void Dropdown::Describe(TypeBuilder<Dropdown>& type) {
    type.Base<Widget>()
        .Field("options", &Dropdown::options)
        .Field("index", &Dropdown::index)
        .Field("label", &Dropdown::label)
        .Field("visibleRows", &Dropdown::visibleRows)
        .Field("listColor", &Dropdown::listColor)
        .Field("selectedColor", &Dropdown::selectedColor)
        .Field("onValueChanged", &Dropdown::onValueChanged)
        .Method("SetIndex", &Dropdown::SetIndex)
        .Event("OnValueChanged", &Dropdown::OnValueChanged);
}

void Dropdown::SetOptions(std::vector<std::string> value) {
    // The rows of an open list carry numbers into the old options, so it must go first. With no
    // options, index 0 reads as -1.
    Close();
    options = std::move(value);
    index = 0;
}

int Dropdown::IndexOf(std::string_view option) const {
    const auto found = std::ranges::find(options, option);
    return found == options.end() ? -1 : static_cast<int>(found - options.begin());
}

void Dropdown::SetIndex(int value) {
    // Both sides of the comparison go through `Index`. With three options, 7 is stored as -1, and
    // going from -1 to 7 raises nothing.
    const int before = Index();
    index = value;
    index = Index();
    if (index != before) {
        onValueChanged.Invoke(index);
        OnValueChanged.Raise(index);
    }
}

std::string_view Dropdown::SelectedText() const {
    // The view points into `options`, so it is good only until they change.
    return Index() < 0 ? std::string_view() : options[index];
}

void Dropdown::Open() {
    if (IsOpen() || options.empty() || !IsUsable()) {
        return;
    }
    // Under the outermost canvas the list escapes any clipping or tint of the objects around the
    // dropdown. The box is therefore converted to that canvas's units.
    const UiRect& screen = GetRect().GetCanvas()->Outermost().GetRect();
    const Rect box = BoxAround(GetRect().ScreenRect(), [&](Vec2 corner) { return screen.ScreenToLocal(corner); });

    list = CreateObject(Name() + " List", screen.GetTransform());
    list->AddComponent<Canvas>()->SetOrder(ListOrder);
    list->GetComponent<UiRect>()->ignoreLayout = true;
    // Made before the frame, so it lies behind it and hears only the touches that miss the list.
    const Ref<Image> outside = AddShape("Outside", list->GetTransform(), Color::Clear);
    outside->GetObject().AddComponent<Button>()->OnClicked.Add(this, &Dropdown::Close);
    AddRows(AddFrame(box, screen.LocalRect()), box.height);
}

Transform& Dropdown::AddFrame(const Rect& box, const Rect& screen) {
    const float padding = box.height * PaddingShare;
    const int rows = std::min(static_cast<int>(options.size()), std::max(visibleRows, 1));
    // Half a row more shows that the list goes on.
    const float shownRows = static_cast<float>(rows) + (rows < std::ssize(options) ? 0.5f : 0.0f);
    // Say the box is 40 high at y 300, on a screen from 0 to 600, with ten options and six visible
    // rows. The padding is 4 and the wanted height 6.5 * 40 + 8 = 268. There is 300 below, so the
    // list goes there, with its bottom at 28. At y 100 it would not fit, and the bottom would be
    // 144, above the box. If neither side has room, the larger one limits the height and the rows
    // scroll.
    const float below = box.y - screen.y;
    const float above = screen.Max().y - box.Max().y;
    const float height = std::min(shownRows * box.height + 2.0f * padding, std::max(below, above) - padding);
    const float bottom = height + padding <= below ? box.y - padding - height : box.Max().y + padding;

    const Ref<Image> frame = AddShape("Frame", list->GetTransform(), listColor, box.height * RadiusShare + padding);
    frame->SetOutline(padding * 0.3f, Color::White.WithAlpha(0.5f));
    frame->GetRect().Pin(Align::BottomLeft);
    frame->GetRect().SetSize({box.width, height});
    // The box is in the canvas's local coordinates, whose zero need not be the lower left corner.
    frame->GetRect().SetAnchoredPosition(Vec2(box.x, bottom) - screen.Min());
    return frame->GetTransform();
}

void Dropdown::AddRows(Transform& frame, float rowHeight) {
    const float padding = rowHeight * PaddingShare;
    const Ref<ScrollView> view = CreateObject("View", frame)->AddComponent<ScrollView>();
    view->GetRect().SetMargin({padding, padding, padding, padding});
    const Ref<ColumnLayout> column = CreateObject("Rows", view->GetTransform())->AddComponent<ColumnLayout>();
    column->stretch = true;
    column->fit = Fit::Height;
    // Hung from the top edge, the column grows downwards, and scroll offset 0 shows the first row.
    column->GetRect().SetAnchors({{0, 1}, {1, 1}});
    column->GetRect().SetPivot({0.5f, 1.0f});
    view->SetContent(column->GetRect());
    for (int row = 0; row < std::ssize(options); ++row) {
        AddRow(column->GetTransform(), row, rowHeight);
    }
    if (Index() >= 0) {
        // `Reveal` measures where the row is, and new rows have no place until they have been laid
        // out.
        Ui::LayOut();
        view->Reveal(*column->GetTransform().Child(index).GetComponent<UiRect>());
    }
}

void Dropdown::AddRow(Transform& parent, int row, float height) {
    const Ref<Image> face =
        AddShape(options[row], parent, row == index ? selectedColor : Color::Clear, height * RadiusShare);
    face->GetRect().SetSize(Vec2(height));
    face->GetObject().AddComponent<Button>()->OnClicked.Add(this, [this, row] {
        // Closing first means that whoever hears of the change finds the dropdown closed.
        Close();
        SetIndex(row);
    });
    const Ref<Text> caption = label ? Instantiate(label, {.parent = face->GetTransform()})
                                    : CreateObject("Caption", face->GetTransform())->AddComponent<Text>();
    caption->SetText(options[row]);
    // A copy of the label brings its own placement, which these lines replace.
    caption->GetRect().SetAnchors(Anchors::Stretch());
    caption->GetRect().SetMargin({height * RadiusShare, 0.0f, height * RadiusShare, 0.0f});
    caption->GetRect().SetAnchoredPosition({});
}

void Dropdown::Close() {
    // `list` is emptied first, so a nested call does nothing. An inactive object is skipped by
    // layout and touches at once.
    if (const Ref<SceneObject> closing = std::exchange(list, nullptr)) {
        closing->SetActive(false);
        Destroy(closing);
    }
}

void Dropdown::OnPointerClick(const UiPointer& /*pointer*/) {
    Open();
}

void Dropdown::OnDisable() {
    Widget::OnDisable();
    // The list is not a child of the dropdown, so disabling the dropdown would not hide it.
    Close();
}

void Dropdown::Arrange() {
    Widget::Arrange();
    if (label) {
        label->SetText(SelectedText());
    }
}

} // namespace engine
