// The operating system's light or dark appearance, asked once at start for the default colour
// theme of the settings.
//
// Qt 6.4 offers no colour-scheme query, so the probe looks, in this order, at what the platform
// states explicitly (the Windows "AppsUseLightTheme" preference; on other systems the GTK_THEME
// variable and the GTK 3 settings file) and then at the lightness of the application palette's
// window colour. Each question may be undecided.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace vlr::models {

inline constexpr char THEME_DARK[] = "dark";
inline constexpr char THEME_LIGHT[] = "light";

// The two questions the default theme depends on. A question answers true, false, or no value
// when it cannot tell; it may throw when the query itself fails.
struct AppearanceProbe {
    // False when the platform has no appearance facility at all.
    bool available = false;
    std::function<std::optional<bool>()> is_dark;
    std::function<std::optional<bool>()> is_light;
};

// The probe of the running system. Without a GUI application object it still reads the explicit
// platform preferences but not the palette.
AppearanceProbe system_appearance_probe();

// "dark" when the probe says dark; otherwise "light" (light, undecided, unavailable or failed).
std::string detect_default_theme(const AppearanceProbe& probe);

// detect_default_theme(system_appearance_probe()), evaluated on the first call and then kept for
// the whole run: later changes of the system's appearance do not change it.
const std::string& default_theme();

}  // namespace vlr::models
