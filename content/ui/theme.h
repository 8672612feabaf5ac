#pragma once
// The look every screen shares, read from assets/ui/theme.json: the text styles, the button
// looks, the panel card, the round battle buttons, the value bar, item cells, the counter
// pill, the one-button notice and the loading panel, and the few standard sizes. The file
// names its colours once in a palette; a style may be written "like" another at a new size.
// A bad file is refused as "<file>: <field>: <problem>".
//
// A default-made Theme is the engine's plain widget look; it serves only the screen that
// reports a theme file that could not be read.

#include "combat/tuning_result.h"
#include "platform/core/color.h"
#include "platform/core/math.h"
#include "platform/ui/widgets.h"

#include <filesystem>
#include <string>

namespace content {

inline constexpr const char* kThemeFile = "ui/theme.json";

struct ButtonLook {
    platform::Color face = platform::Color::hex(0x3B7DD8);
    float cornerRadius = 14.0f;
    platform::ui::TextStyle caption{28.0f, platform::Color::white(), platform::TextAlign::Center,
                                    platform::TextVerticalAlign::Middle, platform::FontStyle::Bold};

    platform::ui::ButtonStyle style() const;
};

// A card over a dimmed screen, with a trim inside its edge and its title in a band at the top.
struct PanelLook {
    platform::Color dim = platform::Color::clear();
    platform::Color card = platform::Color::black();
    float cornerRadius = 0.0f;
    float trimInset = 0.0f;
    platform::Color trim = platform::Color::clear();
    float trimCornerRadius = 0.0f;
    float titleTop = 0.0f;  // from the card's top edge to the title band
    float titleHeight = 80.0f;
    float titleSideInset = 0.0f;
};

// A round battle button: a picture and a count badge in its lower right corner. Shares are of
// the button's size.
struct RoundButtonLook {
    platform::Color face = platform::Color::hex(0x3B7DD8);
    float captionShare = 0.4f;
    float iconInset = 0.0f;
    platform::Color badge = platform::Color::black();
    platform::Vec2 badgeSize{0.5f, 0.3f};
    platform::Vec2 badgeOffset;  // canvas units from the corner
    float badgeCorner = 0.0f;
    platform::ui::TextStyle text;  // of the caption and the count, at their shares
    float countShare = 0.25f;
    float countInset = 0.0f;
};

// A value bar (health, experience, a boss's life): a back, an inset fill and the value's text.
struct BarLook {
    platform::Color back = platform::Color::black();
    float cornerShare = 0.0f;  // of the bar's height
    platform::Color fill = platform::Color::white();
    float fillInset = 0.0f;
    platform::ui::TextStyle text;
    float textShare = 0.6f;  // of the bar's height
    float textInset = 0.0f;
};

// A picture over its count ("x3"), for rewards and shop items.
struct CellLook {
    platform::Color back = platform::Color::black();
    float cornerRadius = 0.0f;
    float iconSide = 0.0f;  // insets of the picture
    float iconTop = 0.0f;
    float iconBottom = 0.0f;
    float countHeight = 30.0f;  // the band the count sits in, at the bottom
    float countInset = 0.0f;
    platform::ui::TextStyle count;
};

// A pill with a picture at its left and an amount at its right (the battle's gold). Shares are
// of the pill's height.
struct CounterLook {
    platform::Color back = platform::Color::black();
    float cornerShare = 0.5f;
    float iconShare = 0.8f;
    float iconInsetShare = 0.0f;
    platform::ui::TextStyle amount;
    float amountShare = 0.6f;
    float amountRightShare = 0.0f;
};

// The one-button notice: a panel card with a title, a line of text and one button.
struct NoticeLook {
    platform::Vec2 size{600.0f, 340.0f};
    platform::ui::TextStyle title;
    platform::ui::TextStyle text;
    float textSideInset = 0.0f;
    ButtonLook button;
    platform::Vec2 buttonSize{240.0f, 66.0f};
    float buttonBottom = 0.0f;
};

// The loading panel: a dimmed screen, a title, a progress bar and its percentage.
struct LoadingLook {
    platform::Color screen = platform::Color::black();
    platform::ui::TextStyle title;
    platform::Vec2 titleSize{600.0f, 80.0f};
    platform::Vec2 titleOffset;
    platform::ui::SliderStyle bar;
    platform::Vec2 barSize{640.0f, 28.0f};
    platform::Vec2 barOffset;
    platform::ui::TextStyle percent;
    platform::Vec2 percentSize{200.0f, 50.0f};
    platform::Vec2 percentOffset;
};

struct Theme {
    struct Texts {
        platform::ui::TextStyle label;       // captions, counts and values on the battle screen
        platform::ui::TextStyle hint;        // a line of explanation on a panel
        platform::ui::TextStyle title;       // a panel's title
        platform::ui::TextStyle winTitle;    // the title of good news
        platform::ui::TextStyle loseTitle;   // and of bad news
        platform::ui::TextStyle plainTitle;  // a plain screen without panels: its title
        platform::ui::TextStyle plainText;   // and its text
        platform::ui::TextStyle gameName;    // the main menu's name of the game
        platform::ui::TextStyle tagline;     // and the line under it
    } text;
    struct Buttons {
        ButtonLook neutral;  // leave, go home, switches
        ButtonLook go;       // carry on, play again
        ButtonLook danger;   // quit
        ButtonLook ad;       // watch an advertisement
        ButtonLook claim;    // take a reward
        ButtonLook plain;    // on a plain screen
        ButtonLook play;     // the main menu's big play button
        RoundButtonLook round;
    } buttons;
    struct Sizes {
        float button = 66.0f;         // height of a panel's buttons
        float compactButton = 62.0f;  // of a panel that needs the room for its content
        platform::Vec2 plainButton{320.0f, 70.0f};
        platform::Vec2 playButton{380.0f, 100.0f};
    } sizes;
    struct Colours {
        platform::Color plainScreen = platform::Color::black();            // behind a plain screen
        platform::Color focusRing = platform::Color::white();              // round a selected button
        platform::Color shade = platform::Color::black().withAlpha(0.5f);  // over a cooling-down button
    } colours;
    PanelLook panel;
    BarLook healthBar;
    CellLook cell;
    CounterLook counter;
    NoticeLook notice;
    LoadingLook loading;
};

// A style at another size; its outline keeps its share of the size.
platform::ui::TextStyle resized(const platform::ui::TextStyle& style, float size);

combat::TuningResult<Theme> parseTheme(const std::string& jsonText, const std::string& fileName);
combat::TuningResult<Theme> loadTheme(const std::filesystem::path& file);

}  // namespace content
