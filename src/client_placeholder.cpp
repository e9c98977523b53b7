// Keeps the client library non-empty until its first module lands.
namespace client {}
