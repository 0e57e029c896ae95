#pragma once
// The memory the windows paint into.

namespace rekenbord {

// A window's picture of itself takes a megabyte and more, and memory the
// system hands out fresh costs a fault for every page at its first write: on
// some machines (virtual ones above all) more than the painting itself. From
// the first call on, large blocks are served from the program's own heap and
// kept there once freed, so a window shown later paints into memory a hidden
// one gave back; the heap grows in large pages by enough for the maximised
// main window.
void prepareWindowMemory();

// Grows the heap by enough for the windows a child opens next and brings its
// pages in, so that their first showing finds them ready. For a moment when
// the program waits for the child anyway.
void prepareMoreWindowMemory();

} // namespace rekenbord
