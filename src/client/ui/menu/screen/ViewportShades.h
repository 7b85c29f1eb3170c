#pragma once

/// The fades into which a screen's scrolling content sinks behind the top bars and the dock.

namespace brannoc {

class MenuScreenAbstract;

/// Above what the screen holds so far. It keeps them at its visible edges by itself.
void addViewportShades(MenuScreenAbstract& screen);

}  // namespace brannoc
