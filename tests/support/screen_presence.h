#pragma once
// Whether a window is within the user's reach on a real X server with a
// window manager: on the screen where the window manager put it, or listed by
// the window manager for taskbars and Alt+Tab (needs xprop).

class QWidget;

namespace examora {

// Shown, and its frame meets the screen.
bool onScreen(const QWidget* window);
// On the screen, or shown and in the window manager's list of windows.
bool withinReach(const QWidget* window);
// Wait a while (long enough for the window manager to take a window) until
// the window is on the screen, or within reach; false when it never was.
bool comesOnScreen(const QWidget* window);
bool comesWithinReach(const QWidget* window);

} // namespace examora
