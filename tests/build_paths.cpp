/*
 * Each function returns a path macro that the build has to define; without one of them this file
 * does not compile.
 */
#include "build_paths.h"

namespace zintaro::testing {

const char* ContentDir() { return ZIN_CONTENT_DIR; }
const char* PackedContentDir() { return ZIN_SERVER_CONTENT; }
const char* ServerBinary() { return ZIN_SERVER_BINARY; }
const char* ServerHandlersDir() { return ZIN_SERVER_HANDLERS; }
const char* ServerTablesDir() { return ZIN_SERVER_TABLES; }
const char* ServerFixturesDir() { return ZIN_SERVER_FIXTURES; }

}  // namespace zintaro::testing
