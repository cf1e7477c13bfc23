/*
 * Holds the table of colour themes and switches the running application between them. applyTheme
 * looks a key up in the table, sets the application palette, records the result in one shared
 * state object and then runs the registered recolouring callbacks, which read the new colours back
 * through currentTheme or themePalette. The state keeps a plain pointer into the table, which
 * works because the table is built once and stays constant. applyStoredTheme needs a live
 * QApplication, since it installs an event filter there so that desktop changes can lead back into
 * applyTheme. The contrast functions at the end work on plain colours and use none of this state.
 */
#include "ui/theme.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <utility>

#include "ui/colour_value.h"
#include "ui/preferences.h"

namespace lexaro::ui {
namespace {

// Splits 0xRRGGBB into an opaque colour: 0xfde68a gives red 253, green 230, blue 138.
QColor rgb(unsigned value) {
    return QColor::fromRgb(static_cast<int>(value >> 16 & 0xFF), static_cast<int>(value >> 8 & 0xFF),
                           static_cast<int>(value & 0xFF));
}

// The program's first colours: the desktop palette, a red found word on the 3-D light paper.
Theme classicTheme() {
    // ownPalette stays false, so the palette colours are left as invalid QColors; applyTheme does
    // not call paletteOf for such a theme.
    Theme theme;
    theme.key = kClassicTheme;
    theme.title = QStringLiteral("Классическая");
    theme.frame = QColor(192, 192, 192);
    theme.mark = QColor(255, 0, 0);
    theme.landing = QColor(255, 236, 150);
    theme.foundMarkBackground = rgb(0xfde68a);
    theme.foundMarkText = rgb(0x000000);
    theme.accentText = QColor(Qt::blue);
    theme.highlights = {rgb(0xfff176), rgb(0xb9f6ca), rgb(0xb3e5fc), rgb(0xf8bbd0), rgb(0xffcc80), rgb(0xd1c4e9)};
    return theme;
}

// With ownPalette set, each palette field needs a value here, because paletteOf copies them all
// without checking.
Theme lightTheme() {
    Theme theme;
    theme.key = QStringLiteral("light");
    theme.title = QStringLiteral("Светлая");
    theme.ownPalette = true;
    theme.window = rgb(0xefefef);
    theme.windowText = rgb(0x1a1a1a);
    theme.button = rgb(0xe6e6e6);
    theme.buttonText = rgb(0x1a1a1a);
    theme.base = rgb(0xffffff);
    theme.text = rgb(0x1a1a1a);
    theme.paper = rgb(0xffffff);
    theme.light = rgb(0xffffff);
    theme.mid = rgb(0xb4b4b4);
    theme.dark = rgb(0x9a9a9a);
    theme.shadow = rgb(0x6a6a6a);
    theme.highlight = rgb(0x2b5797);
    theme.highlightedText = rgb(0xffffff);
    theme.toolTipBase = rgb(0xffffdc);
    theme.toolTipText = rgb(0x1a1a1a);
    theme.placeholderText = rgb(0x6e6e6e);
    theme.link = rgb(0x0b57d0);
    theme.frame = rgb(0xe2e2e2);
    theme.mark = rgb(0xc00000);
    theme.landing = rgb(0xfff1b8);
    theme.foundMarkBackground = rgb(0xfde68a);
    theme.foundMarkText = rgb(0x000000);
    theme.accentText = rgb(0x0b57d0);
    theme.highlights = {rgb(0xfff176), rgb(0xb9f6ca), rgb(0xb3e5fc), rgb(0xf8bbd0), rgb(0xffcc80), rgb(0xd1c4e9)};
    return theme;
}

Theme sepiaTheme() {
    Theme theme;
    theme.key = QStringLiteral("sepia");
    theme.title = QStringLiteral("Сепия");
    theme.ownPalette = true;
    theme.window = rgb(0xe8dec6);
    theme.windowText = rgb(0x3b2f1e);
    theme.button = rgb(0xe3d7bb);
    theme.buttonText = rgb(0x3b2f1e);
    theme.base = rgb(0xfbf5e6);
    theme.text = rgb(0x3b2f1e);
    theme.paper = rgb(0xf4ecd8);
    theme.light = rgb(0xfffaee);
    theme.mid = rgb(0xbfae8a);
    theme.dark = rgb(0xa08f6c);
    theme.shadow = rgb(0x6b5a3e);
    theme.highlight = rgb(0x7a5230);
    theme.highlightedText = rgb(0xffffff);
    theme.toolTipBase = rgb(0xfbf5e6);
    theme.toolTipText = rgb(0x3b2f1e);
    theme.placeholderText = rgb(0x7a6a50);
    theme.link = rgb(0x6b3f1d);
    theme.frame = rgb(0xd9ccad);
    theme.mark = rgb(0xa01010);
    theme.landing = rgb(0xead08f);
    theme.foundMarkBackground = rgb(0xead08f);
    theme.foundMarkText = rgb(0x2a1f10);
    theme.accentText = rgb(0x6b3f1d);
    theme.highlights = {rgb(0xf2dc6b), rgb(0xc4e0a8), rgb(0xb9d7e8), rgb(0xeec0cc), rgb(0xf0c089), rgb(0xd3c3e3)};
    return theme;
}

Theme darkTheme() {
    Theme theme;
    theme.key = QStringLiteral("dark");
    theme.title = QStringLiteral("Тёмная");
    theme.ownPalette = true;
    theme.window = rgb(0x2d2d2d);
    theme.windowText = rgb(0xe0e0e0);
    theme.button = rgb(0x383838);
    theme.buttonText = rgb(0xe0e0e0);
    theme.base = rgb(0x232323);
    theme.text = rgb(0xdcdcdc);
    theme.paper = rgb(0x1e1e1e);
    theme.light = rgb(0x4a4a4a);
    theme.mid = rgb(0x3c3c3c);
    theme.dark = rgb(0x161616);
    theme.shadow = rgb(0x000000);
    theme.highlight = rgb(0x3d6fb4);
    theme.highlightedText = rgb(0xffffff);
    theme.toolTipBase = rgb(0x3a3a3a);
    theme.toolTipText = rgb(0xe0e0e0);
    theme.placeholderText = rgb(0x9a9a9a);
    theme.link = rgb(0x8ab4f8);
    theme.frame = rgb(0x2d2d2d);
    theme.mark = rgb(0xff7b72);
    theme.landing = rgb(0x4a3f12);
    theme.foundMarkBackground = rgb(0x6b5a14);
    theme.foundMarkText = rgb(0xffffff);
    theme.accentText = rgb(0x8ab4f8);
    // Deep shades, unlike the pastels of the other themes, because the text drawn over them is
    // light here.
    theme.highlights = {rgb(0x5e5000), rgb(0x1f4d2c), rgb(0x1c4563), rgb(0x5c2740), rgb(0x663a12), rgb(0x433266)};
    return theme;
}

// "Как в системе" in the list; it is shown as the light or the dark theme.
Theme systemEntry() {
    // The classic colours only fill the entry: applyTheme swaps it for the light or dark theme
    // before anything is shown.
    Theme theme = classicTheme();
    theme.key = kSystemTheme;
    theme.title = QStringLiteral("Как в системе");
    return theme;
}

// Returns a reference into the table, so callers may keep its address. An unknown or empty key
// ends at the first entry.
const Theme& themeWithKey(const QString& key) {
    for (const Theme& theme : themes())
        if (theme.key == key) return theme;
    return themes().front();
}

struct Follower {
    QPointer<QObject> context;
    std::function<void()> recolour;
};

struct ThemeState {
    QString chosenKey = kClassicTheme;
    // Null until the first applyTheme; currentTheme answers with the first table entry until then.
    const Theme* shown = nullptr;
    std::vector<Follower> followers;
};

// Built at the first call, so it does not depend on the order in which other files' globals are
// initialised.
ThemeState& state() {
    static ThemeState shared;
    return shared;
}

// While "Как в системе" is chosen, a change of the desktop's theme brings the matching one.
class DesktopThemeWatch : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Every window receives the event; one new look is enough.
        if (event->type() == QEvent::ThemeChange && !pending_ && state().chosenKey == kSystemTheme) {
            // Later ThemeChange events are ignored until the timer fires, so a burst of them costs
            // one applyTheme.
            pending_ = true;
            QTimer::singleShot(0, this, [this] {
                pending_ = false;
                // The choice is checked again because the reader may have picked another theme
                // between the event and the timer.
                if (state().chosenKey == kSystemTheme) applyTheme(kSystemTheme);
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool pending_ = false;
};

// Relative luminance, 0 for black to 1 for white. Channels are made linear before weighting: up to
// 10 of 255 by the straight division, from 11 by the power curve.
double luminance(const QColor& colour) {
    auto linear = [](int channel) {
        const double value = channel / 255.0;
        return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    const QColor rgbColour = colour.toRgb();
    return 0.2126 * linear(rgbColour.red()) + 0.7152 * linear(rgbColour.green()) + 0.0722 * linear(rgbColour.blue());
}

}  // namespace

// The order matters: the first entry is the fallback for unknown keys.
const std::vector<Theme>& themes() {
    static const std::vector<Theme> all = {classicTheme(), lightTheme(), sepiaTheme(), darkTheme(), systemEntry()};
    return all;
}

const Theme& themeOf(const QString& key) { return themeWithKey(key); }

const Theme& systemThemeFor(const QPalette& desktop) {
    // Lightness runs from 0 to 255: a window of 0x2d2d2d has 45 and counts as dark, one of
    // 0xefefef has 239 and counts as light.
    const bool dark = desktop.color(QPalette::Window).lightness() < 128;
    return themeWithKey(dark ? QStringLiteral("dark") : QStringLiteral("light"));
}

QPalette paletteOf(const Theme& theme) {
    // The arguments are positional and all colours, so a swapped pair would still compile. The
    // seventh is the bright text role, which takes highlightedText.
    QPalette palette(theme.windowText, theme.button, theme.light, theme.dark, theme.mid, theme.text,
                     theme.highlightedText, theme.base, theme.window);
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::ButtonText, theme.buttonText);
        palette.setColor(group, QPalette::Midlight, theme.paper);
        palette.setColor(group, QPalette::Shadow, theme.shadow);
        palette.setColor(group, QPalette::ToolTipBase, theme.toolTipBase);
        palette.setColor(group, QPalette::ToolTipText, theme.toolTipText);
        palette.setColor(group, QPalette::PlaceholderText, theme.placeholderText);
        palette.setColor(group, QPalette::Link, theme.link);
        palette.setColor(group, QPalette::LinkVisited, theme.link);
        palette.setColor(group, QPalette::AlternateBase, theme.window);
    }
    // A tree's current book stays as visible when the focus is elsewhere.
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Highlight, theme.highlight);
        palette.setColor(group, QPalette::HighlightedText, theme.highlightedText);
    }
    palette.setColor(QPalette::Disabled, QPalette::Highlight, theme.mid);
    palette.setColor(QPalette::Disabled, QPalette::HighlightedText, theme.highlightedText);
    // Must follow the first loop, which gives the disabled group the ordinary ButtonText.
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, theme.placeholderText);
    return palette;
}

const Theme& currentTheme() { return state().shown ? *state().shown : themes().front(); }

QString chosenThemeKey() { return state().chosenKey; }

void applyTheme(const QString& key) {
    ThemeState& shared = state();
    const Theme& chosen = themeWithKey(key);
    // An empty palette lets the desktop's own show again; the themes are measured against it.
    QApplication::setPalette(QPalette());
    // Both branches refer to table entries, so no copy is made and the address stored below stays
    // valid.
    const Theme& shown = chosen.key == kSystemTheme ? systemThemeFor(QApplication::palette()) : chosen;
    if (shown.ownPalette) QApplication::setPalette(paletteOf(shown));
    // The matched entry's key is kept, not the argument, so an unknown key is recorded as the
    // classic one. Both fields are set before the callbacks, which read them.
    shared.chosenKey = chosen.key;
    shared.shown = &shown;
    std::erase_if(shared.followers, [](const Follower& follower) { return follower.context.isNull(); });
    // Iterating the copy keeps push_back from invalidating the loop. A follower added meanwhile
    // misses nothing, as followTheme has already run it once.
    const std::vector<Follower> followers = shared.followers;  // a recolouring may add followers
    for (const Follower& follower : followers)
        if (follower.context) follower.recolour();
}

void applyStoredTheme() {
    // The static initialiser runs once, so a second call applies the stored theme again without
    // installing a second filter.
    static auto* watch = [] {
        auto* filter = new DesktopThemeWatch(qApp);
        qApp->installEventFilter(filter);
        return filter;
    }();
    Q_UNUSED(watch);
    applyTheme(preferences().value(kThemeKey, kClassicTheme).toString());
}

// Whatever recolour captures must live as long as context, the only object whose destruction stops
// the calls. Registering twice runs both callbacks at each change.
void followTheme(QObject* context, const std::function<void()>& recolour) {
    recolour();
    state().followers.push_back({context, recolour});
}

QPalette themePalette() { return QApplication::palette(); }

// The widget is its own context, so the captured pointer is not used after its destruction.
void followThemeColour(QWidget* widget, QPalette::ColorRole role, QPalette::ColorRole source) {
    followTheme(widget, [widget, role, source] { setColour(widget, role, themePalette().color(source)); });
}

// The order of the colours does not matter. Black and white give 1.05 / 0.05 = 21.
double contrastRatio(const QColor& first, const QColor& second) {
    const double a = luminance(first);
    const double b = luminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// For ink 0x1a1a1a on white, a 50% share of paper gives grey 140 (contrast about 3.4), 45% gives
// 129 (3.9) and 40% gives 117 (4.6), which is returned.
QColor quietInk(const QColor& ink, const QColor& paper) {
    // From halfway to the paper back toward the ink, the first shade that still reads.
    for (int share = 50; share > 0; share -= 5) {
        const auto mixed = [share](int from, int to) { return (from * (100 - share) + to * share) / 100; };
        const QColor shade(mixed(ink.red(), paper.red()), mixed(ink.green(), paper.green()),
                           mixed(ink.blue(), paper.blue()));
        if (contrastRatio(shade, paper) >= kLegibleContrast) return shade;
    }
    // rgb() drops any transparency, so the result is opaque like the mixed shades.
    return QColor(ink.rgb());  // ink that barely reads on this paper has no quieter shade
}

}  // namespace lexaro::ui
