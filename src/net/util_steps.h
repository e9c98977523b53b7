// What the two HTTP utilities do alike: keep the default header table, write the
// "<HTTPRequest...>" line of each task they create, and start the task.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "net/i_post_task.h"

namespace Pelorin::Tools {

/// Default headers in the order they were first set.
using HeaderList = std::vector<std::pair<std::string, std::string>>;

/// Replaces the value of a header of that name, else adds the header at the end.
void SetHeaderIn(HeaderList& headers, const std::string& name, const std::string& value);
/// Name and value pairs; an empty list clears the table, an odd count is an error and changes nothing.
void SetHeadersIn(HeaderList& headers, const std::vector<std::string>& kvs);

/// The line of a POST. Bodies are logged with their secrets masked; a display text
/// stands for a body that is meant to be enciphered, which is never logged at all.
void LogPostRequest(const std::string& time, std::int64_t seq, const std::string& url,
                    const std::string& rawContent, const std::optional<std::string>& displayJson);
/// The line of a POST in the dictionary form, whose fields are not shown.
void LogFormRequest(const std::string& time, std::int64_t seq, const std::string& url);
void LogTextureRequest(const std::string& time, std::int64_t seq, const std::string& url,
                       const std::string& rawContent);
void LogDownRequest(const std::string& time, std::int64_t seq, const std::string& url);

/// Makes a task and sends its request at once.
template <class TTask, class... Args>
engine::Ref<IPostTask> StartTask(Args&&... args) {
  auto task = engine::MakeRef<TTask>(std::forward<Args>(args)...);
  task->Execute();
  return task;
}

/// A text as the tasks' request bytes.
inline std::vector<std::uint8_t> BytesOf(const std::string& text) { return {text.begin(), text.end()}; }

}  // namespace Pelorin::Tools
