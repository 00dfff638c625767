/*
 * Binds the field names used in prefab JSON to setters of the UI components, so that instantiating
 * a prefab can fill them in. UITypes::Register is the way in: it has the render and physics
 * modules register first, then the controls and layout types, then the rest. Templates add the
 * fields that several components share through a base class, and small factories build setters
 * that turn a JSON string into a rect transform or component of another object. The setters
 * written out here answer false for a value they can't use and leave the component as it was.
 */
#include "engine/ui/UITypes.h"

#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/FieldSetters.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TypeRegistration.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/ColorJson.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/BuiltinSprites.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SoftMask.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine {
namespace {

using json = nlohmann::json;

// A picture of the prefab's own bundle when the bundle has it, else one of the built-in resources.
std::shared_ptr<Sprite> LoadSprite(const json& j, const PrefabContext& ctx) {
    // Two JSON forms are taken: a plain string is the path and leaves the border at zero, while an
    // object gives the path under "texture" and may add four numbers under "border". Any other
    // shape yields null, which the callers turn into a refused field.
    std::string path;
    glm::vec4 border(0.0f);
    if (j.is_string()) {
        path = j.get<std::string>();
    } else if (j.is_object() && j.contains("texture") && j["texture"].is_string()) {
        path = j["texture"].get<std::string>();
        // A missing border is fine and stays zero, but one that can't be read refuses the whole
        // sprite instead of drawing it unsliced.
        if (j.contains("border") && !ReadSerialized(j["border"], border)) return nullptr;
    } else {
        return nullptr;
    }
    // The prefix is eight characters long, so "builtin:panel" asks for "panel". This returns
    // before any lookup by path, and a border given in the object form is not passed on.
    if (path.rfind("builtin:", 0) == 0) return BuiltinSprites::Get(path.substr(8));
    // Once the bundle claims the path its answer is final: if the texture fails to load the result
    // is null, and the file of the same name under the resources root is not tried. A context
    // without a bundle goes straight on to the resources.
    if (const std::shared_ptr<AssetBundle> bundle = ctx.SourceBundle(); bundle && bundle->Contains(path)) {
        auto tex = bundle->LoadAsset<Texture2D>(path);
        return tex ? Sprite::Create(tex, border) : nullptr;
    }
    // The path is joined to the root by plain concatenation below, so this test has to stay ahead
    // of it. Built-in names and bundle entries have already returned and don't pass through here.
    if (!IsPlainRelativePath(path)) return nullptr;
    auto tex = Texture2D::LoadPng(Resources::root() + "/" + path);
    return tex ? Sprite::Create(tex, border) : nullptr;
}

// The list carries names without values, so a name's place is all that ties it to an enumerator:
// UpperLeft is 0, MiddleCenter is 4, LowerRight is 8. Reordering it would change the meaning of
// prefabs for Text and for the layout groups alike, since both use it. The array behind an
// initializer_list lives as long as the list it was first built for, which is why this one stands
// at namespace scope.
const std::initializer_list<const char*> kAnchors = {"UpperLeft",  "UpperCenter",  "UpperRight",
                                                     "MiddleLeft", "MiddleCenter", "MiddleRight",
                                                     "LowerLeft",  "LowerCenter",  "LowerRight"};

// Fields of the Graphic base, added to the builder of each concrete graphic. A pointer such as
// &Graphic::SetRaycastTarget belongs to the base and not to T, so it is wrapped by Setter<T> and
// passed to Custom; the same pattern serves the other inherited setters below.
template <class T> void GraphicFields(TypeRegistry::Builder<T>& b) {
    b.Custom("color", ColorSetter<T>(&Graphic::SetColor))
        .Custom("raycastTarget", Setter<T>(&Graphic::SetRaycastTarget));
}

// Fields of the Selectable base, shared by Toggle, Slider, InputField and Button. A new selectable
// control has to call this with its own builder to accept them.
template <class T> void SelectableFields(TypeRegistry::Builder<T>& b) {
    b.Custom("interactable", Setter<T>(&Selectable::SetInteractable))
        .Custom("pressedScale", Setter<T>(&Selectable::SetPressedScale))
        .Custom("transition", EnumSetter<T>(&Selectable::SetTransition,
                                            {"None", "ColorTint", "SpriteSwap", "Animation", "Scale"}))
        .Custom("targetGraphic", [](T& s, const json& j, const PrefabContext& ctx) {
            // The value is the path of an object in the prefab, not of a component. The lookup
            // asks for the base type Graphic, so an Image, a RawImage or a Text on that object
            // will do. A path that doesn't resolve, or an object without a graphic, refuses the
            // field and leaves the target alone.
            if (!j.is_string()) return false;
            GameObject* go = ctx.ResolveObject(j.get<std::string>());
            Graphic* g = go != nullptr ? go->GetComponent<Graphic>() : nullptr;
            if (g == nullptr) return false;
            s.SetTargetGraphic(g);
            return true;
        });
}

// A field holding another object's rect transform, by its path in the prefab.
template <class T> auto RectSetter(void (T::*set)(RectTransform*)) {
    // Returns a closure that keeps only the member pointer, so it can outlive this call. T is
    // deduced from the pointer, which is why callers name just the setter.
    return [set](T& c, const json& j, const PrefabContext& ctx) {
        if (!j.is_string()) return false;
        GameObject* go = ctx.ResolveObject(j.get<std::string>());
        // The cast is checked because an object may have a plain Transform; such an object is
        // refused just like a path that leads nowhere. The setter is therefore never called with
        // null, and a prefab can't use a JSON null to clear the link.
        auto* rt = go != nullptr ? dynamic_cast<RectTransform*>(go->transform()) : nullptr;
        if (rt == nullptr) return false;
        (c.*set)(rt);
        return true;
    };
}

// A field holding a component of another object, by the object's path in the prefab.
template <class T, class C> auto ComponentSetter(void (T::*set)(C*)) {
    // Both types are deduced from the setter: T is its class and C the component it takes, so the
    // parameter type of the setter decides what is looked for on the object. Changing that
    // parameter changes which prefabs are accepted.
    return [set](T& owner, const json& j, const PrefabContext& ctx) {
        GameObject* go = j.is_string() ? ctx.ResolveObject(j.get<std::string>()) : nullptr;
        C* component = go != nullptr ? go->GetComponent<C>() : nullptr;
        if (component == nullptr) return false;
        (owner.*set)(component);
        return true;
    };
}

// Horizontal and vertical groups accept the same keys, so both builders go through here. The
// setters come from two levels, LayoutGroup for padding and alignment and
// HorizontalOrVerticalLayoutGroup for the others. GridLayoutGroup registers its own spacing, and
// so doesn't use this.
template <class T> void HorizontalOrVerticalFields(TypeRegistry::Builder<T>& b) {
    b.Custom("spacing", Setter<T>(&HorizontalOrVerticalLayoutGroup::SetSpacing))
        .Custom("padding", Setter<T>(&LayoutGroup::SetPadding))
        .Custom("childAlignment", EnumSetter<T>(&LayoutGroup::SetChildAlignment, kAnchors))
        .Custom("childControlWidth", Setter<T>(&HorizontalOrVerticalLayoutGroup::SetChildControlWidth))
        .Custom("childControlHeight", Setter<T>(&HorizontalOrVerticalLayoutGroup::SetChildControlHeight))
        .Custom("childForceExpandWidth",
                Setter<T>(&HorizontalOrVerticalLayoutGroup::SetChildForceExpandWidth))
        .Custom("childForceExpandHeight",
                Setter<T>(&HorizontalOrVerticalLayoutGroup::SetChildForceExpandHeight));
}

void RegisterControls() {
    // The builder gets a name because SelectableFields takes it by non-const reference; types
    // without shared fields chain straight from Register.
    auto toggle = TypeRegistry::Register<Toggle>("Toggle");
    SelectableFields(toggle);
    // The key is isOn but the setter is the WithoutNotify one, as it is for the value of Slider
    // and the text of InputField. Keep to that variant for state a prefab fills in, so that
    // loading isn't announced as a change.
    toggle.Field("isOn", &Toggle::SetIsOnWithoutNotify)
        .Custom("graphic", ComponentSetter(&Toggle::SetGraphic));
    TypeRegistry::Register<ToggleGroup>("ToggleGroup")
        .Field("allowSwitchOff", &ToggleGroup::SetAllowSwitchOff);
    auto slider = TypeRegistry::Register<Slider>("Slider");
    SelectableFields(slider);
    slider.Field("minValue", &Slider::SetMinValue)
        .Field("maxValue", &Slider::SetMaxValue)
        .Field("wholeNumbers", &Slider::SetWholeNumbers)
        .Field("value", &Slider::SetValueWithoutNotify)
        .Custom("direction", EnumSetter<Slider>(&Slider::SetDirection,
                                                {"LeftToRight", "RightToLeft", "BottomToTop", "TopToBottom"}))
        .Custom("fillRect", RectSetter(&Slider::SetFillRect))
        .Custom("handleRect", RectSetter(&Slider::SetHandleRect));
    auto field = TypeRegistry::Register<InputField>("InputField");
    SelectableFields(field);
    field.Field("characterLimit", &InputField::SetCharacterLimit)
        .Field("readOnly", &InputField::SetReadOnly)
        .Field("text", &InputField::SetTextWithoutNotify)
        .Custom("contentType", EnumSetter<InputField>(&InputField::SetContentType,
                                                      {"Standard", "IntegerNumber", "DecimalNumber",
                                                       "Alphanumeric", "Password"}))
        .Custom("textComponent", ComponentSetter(&InputField::SetTextComponent))
        .Custom("placeholder", ComponentSetter(&InputField::SetPlaceholder));
    TypeRegistry::Register<ScrollRect>("ScrollRect")
        .Field("horizontal", &ScrollRect::SetHorizontal)
        .Field("vertical", &ScrollRect::SetVertical)
        .Field("elasticity", &ScrollRect::SetElasticity)
        .Field("inertia", &ScrollRect::SetInertia)
        .Field("decelerationRate", &ScrollRect::SetDecelerationRate)
        .Field("scrollSensitivity", &ScrollRect::SetScrollSensitivity)
        .Custom("movementType",
                EnumSetter<ScrollRect>(&ScrollRect::SetMovementType, {"Unrestricted", "Elastic", "Clamped"}))
        .Custom("content", RectSetter(&ScrollRect::SetContent))
        .Custom("viewport", RectSetter(&ScrollRect::SetViewport));
    TypeRegistry::Register<RecyclingListView>("RecyclingListView")
        .Field("verticalList", &RecyclingListView::SetVerticalList)
        .Field("itemSize", &RecyclingListView::SetItemSize)
        .Field("spacing", &RecyclingListView::SetSpacing);
    // The item size comes from the RecyclingListView base, hence the wrapped setter. The list's
    // verticalList and spacing keys are not repeated for the grid, which has columnCount and
    // cellSpacing instead.
    TypeRegistry::Register<RecyclingGridView>("RecyclingGridView")
        .Custom("itemSize", Setter<RecyclingGridView>(&RecyclingListView::SetItemSize))
        .Field("columnCount", &RecyclingGridView::SetColumnCount)
        .Field("cellSpacing", &RecyclingGridView::SetCellSpacing);
    auto h = TypeRegistry::Register<HorizontalLayoutGroup>("HorizontalLayoutGroup");
    HorizontalOrVerticalFields(h);
    auto v = TypeRegistry::Register<VerticalLayoutGroup>("VerticalLayoutGroup");
    HorizontalOrVerticalFields(v);
    TypeRegistry::Register<GridLayoutGroup>("GridLayoutGroup")
        .Field("cellSize", &GridLayoutGroup::SetCellSize)
        .Field("spacing", &GridLayoutGroup::SetSpacing)
        .Field("constraintCount", &GridLayoutGroup::SetConstraintCount)
        .Custom("padding", Setter<GridLayoutGroup>(&LayoutGroup::SetPadding))
        .Custom("childAlignment", EnumSetter<GridLayoutGroup>(&LayoutGroup::SetChildAlignment, kAnchors))
        .Custom("startCorner",
                EnumSetter<GridLayoutGroup>(&GridLayoutGroup::SetStartCorner,
                                            {"UpperLeft", "UpperRight", "LowerLeft", "LowerRight"}))
        .Custom("startAxis",
                EnumSetter<GridLayoutGroup>(&GridLayoutGroup::SetStartAxis, {"Horizontal", "Vertical"}))
        .Custom("constraint", EnumSetter<GridLayoutGroup>(&GridLayoutGroup::SetConstraint,
                                                          {"Flexible", "FixedColumnCount", "FixedRowCount"}));
    // Both axes spell out the same three names, so a new fit mode has to be added to both lists,
    // in the same place.
    TypeRegistry::Register<ContentSizeFitter>("ContentSizeFitter")
        .Custom("horizontalFit", EnumSetter<ContentSizeFitter>(&ContentSizeFitter::SetHorizontalFit,
                                                               {"Unconstrained", "MinSize", "PreferredSize"}))
        .Custom("verticalFit", EnumSetter<ContentSizeFitter>(&ContentSizeFitter::SetVerticalFit,
                                                             {"Unconstrained", "MinSize", "PreferredSize"}));
    // These keys are bound to the members themselves and not to setters, so a check or a relayout
    // on change would need a setter to be written and named here.
    TypeRegistry::Register<LayoutElement>("LayoutElement")
        .Field("ignoreLayout", &LayoutElement::ignoreLayout)
        .Field("minWidth", &LayoutElement::minWidth)
        .Field("minHeight", &LayoutElement::minHeight)
        .Field("preferredWidth", &LayoutElement::preferredWidth)
        .Field("preferredHeight", &LayoutElement::preferredHeight)
        .Field("flexibleWidth", &LayoutElement::flexibleWidth)
        .Field("flexibleHeight", &LayoutElement::flexibleHeight);
}

} // namespace

// The order groups types by module: those of other modules come first, then the controls, then the
// basic types of a screen. A component missing from these calls can't be named in a prefab by way
// of this function.
void UITypes::Register() {
    // Cameras, meshes, effects and colliders may stand in screens too.
    RenderTypes::Register();
    PhysicsTypes::Register();
    RegisterControls();
    TypeRegistry::Register<RectTransform>("RectTransform")
        .Field("anchorMin", &RectTransform::SetAnchorMin)
        .Field("anchorMax", &RectTransform::SetAnchorMax)
        .Field("pivot", &RectTransform::SetPivot)
        .Field("sizeDelta", &RectTransform::SetSizeDelta)
        .Field("anchoredPosition", &RectTransform::SetAnchoredPosition)
        // With a depth: UI lifted toward the camera over meshes placed in the same canvas.
        .Field("anchoredPosition3D", &RectTransform::SetAnchoredPosition3D)
        .Custom("localScale", Setter<RectTransform>(&Transform::SetLocalScale))
        .Custom("localEulerAngles", Setter<RectTransform>(&Transform::SetLocalEulerAngles));
    TypeRegistry::Register<EventSystem>("EventSystem")
        .Field("pixelDragThreshold", &EventSystem::SetPixelDragThreshold);

    TypeRegistry::Register<Canvas>("Canvas")
        .Field("sortingOrder", &Canvas::SetSortingOrder)
        .Field("overrideSorting", &Canvas::SetOverrideSorting)
        .Field("planeDistance", &Canvas::SetPlaneDistance)
        .Custom("renderMode", EnumSetter<Canvas>(&Canvas::SetRenderMode,
                                                 {"ScreenSpaceOverlay", "ScreenSpaceCamera", "WorldSpace"}));
    TypeRegistry::Register<GraphicRaycaster>("GraphicRaycaster")
        .Custom("enabled", Setter<GraphicRaycaster>(&GraphicRaycaster::SetEnabled));
    TypeRegistry::Register<CanvasScaler>("CanvasScaler")
        .Field("referenceResolution", &CanvasScaler::SetReferenceResolution)
        .Field("matchWidthOrHeight", &CanvasScaler::SetMatchWidthOrHeight)
        .Field("scaleFactor", &CanvasScaler::SetScaleFactor)
        .Field("referencePixelsPerUnit", &CanvasScaler::SetReferencePixelsPerUnit)
        .Custom("uiScaleMode", EnumSetter<CanvasScaler>(
                                   &CanvasScaler::SetUiScaleMode,
                                   {"ConstantPixelSize", "ScaleWithScreenSize", "ConstantPhysicalSize"}))
        .Custom("screenMatchMode", EnumSetter<CanvasScaler>(&CanvasScaler::SetScreenMatchMode,
                                                            {"MatchWidthOrHeight", "Expand", "Shrink"}));
    TypeRegistry::Register<CanvasGroup>("CanvasGroup")
        .Field("alpha", &CanvasGroup::SetAlpha)
        .Field("interactable", &CanvasGroup::SetInteractable)
        .Field("blocksRaycasts", &CanvasGroup::SetBlocksRaycasts)
        .Field("ignoreParentGroups", &CanvasGroup::SetIgnoreParentGroups);

    // A prefab uses the key "type" at two levels: beside "fields" it names the component, and
    // inside "fields" it is this enum, as in an Image whose type is "Sliced".
    auto image = TypeRegistry::Register<Image>("Image");
    GraphicFields(image);
    image.Field("fillAmount", &Image::SetFillAmount)
        .Field("fillOrigin", &Image::SetFillOrigin)
        .Field("fillClockwise", &Image::SetFillClockwise)
        .Field("fillCenter", &Image::SetFillCenter)
        .Field("preserveAspect", &Image::SetPreserveAspect)
        .Field("pixelsPerUnitMultiplier", &Image::SetPixelsPerUnitMultiplier)
        .Custom("type", EnumSetter<Image>(&Image::SetType, {"Simple", "Sliced", "Tiled", "Filled"}))
        .Custom("fillMethod", EnumSetter<Image>(&Image::SetFillMethod, {"Horizontal", "Vertical", "Radial90",
                                                                        "Radial180", "Radial360"}))
        .Custom("sprite", [](Image& i, const json& j, const PrefabContext& ctx) {
            // A picture that can't be loaded returns before SetSprite, so the image keeps the
            // sprite it had, and the field counts as refused.
            auto s = LoadSprite(j, ctx);
            if (!s) return false;
            i.SetSprite(std::move(s));
            return true;
        });
    auto raw = TypeRegistry::Register<RawImage>("RawImage");
    GraphicFields(raw);
    raw.Field("uvRect", &RawImage::SetUvRect)
        .Custom("texture", [](RawImage& r, const json& j, const PrefabContext& ctx) {
            // The texture goes through the sprite loader to get the same path rules as Image. Only
            // the texture is handed on, so a border has no effect here, though an unreadable one
            // still refuses the field.
            auto s = LoadSprite(j, ctx);
            if (!s) return false;
            r.SetTexture(s->texture());
            return true;
        });
    auto text = TypeRegistry::Register<Text>("Text");
    GraphicFields(text);
    text.Field("text", &Text::SetText)
        .Field("fontSize", &Text::SetFontSize)
        .Field("resizeTextForBestFit", &Text::SetResizeTextForBestFit)
        .Field("resizeTextMinSize", &Text::SetResizeTextMinSize)
        .Field("resizeTextMaxSize", &Text::SetResizeTextMaxSize)
        .Field("lineSpacing", &Text::SetLineSpacing)
        .Field("supportRichText", &Text::SetSupportRichText)
        .Custom("font",
                [](Text& t, const json& j, const PrefabContext&) {
                    if (!j.is_string()) return false;
                    const std::string f = j.get<std::string>();
                    // A dot tells a font file from a language: "ar" has none and goes to
                    // SetLanguage, while a name like "title.ttf" is looked up under the resources
                    // root unless it starts with a slash. Finding the dot also means the string
                    // isn't empty, so front() has a character to read.
                    if (f.find('.') != std::string::npos) {
                        t.SetFont(Font::FromFile(f.front() == '/' ? f : Resources::root() + "/" + f));
                    } else {
                        t.SetLanguage(f);
                    }
                    return true;
                })
        .Custom("alignment", EnumSetter<Text>(&Text::SetAlignment, kAnchors))
        .Custom("fontStyle",
                EnumSetter<Text>(&Text::SetFontStyle, {"Normal", "Bold", "Italic", "BoldAndItalic"}))
        .Custom("horizontalOverflow", EnumSetter<Text>(&Text::SetHorizontalOverflow, {"Wrap", "Overflow"}))
        .Custom("verticalOverflow", EnumSetter<Text>(&Text::SetVerticalOverflow, {"Truncate", "Overflow"}));
    TypeRegistry::Register<Shadow>("Shadow")
        .Custom("effectColor", ColorSetter<Shadow>(&Shadow::SetEffectColor))
        .Field("effectDistance", &Shadow::SetEffectDistance);
    // Button adds no keys of its own; what it accepts are the Selectable fields.
    auto button = TypeRegistry::Register<Button>("Button");
    SelectableFields(button);
    TypeRegistry::Register<Mask>("Mask").Field("showMaskGraphic", &Mask::SetShowMaskGraphic);
    TypeRegistry::Register<RectMask2D>("RectMask2D").Field("softness", &RectMask2D::SetSoftness);
    TypeRegistry::Register<SoftMask>("SoftMask")
        .Field("falloff", &SoftMask::SetFalloff)
        .Custom("sprite", [](SoftMask& m, const json& j, const PrefabContext& ctx) {
            // Takes the same forms as the sprite of an Image, including built-in names, and keeps
            // the earlier mask sprite when loading fails.
            auto s = LoadSprite(j, ctx);
            if (!s) return false;
            m.SetMaskSprite(s);
            return true;
        });
}

} // namespace engine
