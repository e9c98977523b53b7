#pragma once

// Where the tests find this checkout's content, its build's packed content and the local server. Only
// build_paths.cpp is compiled with these paths, so every other test compiles the same in any checkout and
// a shared compiler cache serves it.

namespace zintaro::testing {

/// The content folder of the source tree (tables, layouts, scripts as written).
const char* ContentDir();
/// The content pack the build made.
const char* PackedContentDir();
/// The local server program.
const char* ServerBinary();
/// The local server's request handlers.
const char* ServerHandlersDir();
/// The game's tables as the local server reads them.
const char* ServerTablesDir();
/// The server tests' own fixture files.
const char* ServerFixturesDir();

}  // namespace zintaro::testing
