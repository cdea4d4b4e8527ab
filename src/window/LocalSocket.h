#pragma once
// The few things the one-copy check does with a local (Unix domain) socket, straight on the
// system's calls. Qt's own local sockets live in Qt Network, and loading that library and the
// ones it pulls in (Kerberos, proxy lookup) cost every start of the game several milliseconds.
#include <string>
#include <string_view>

namespace sv::local_socket {

// Listens at `path` for this user alone: the socket is made in a private folder beside it,
// opened to its owner only, then renamed into place, so no other user can ever reach it, and
// whatever stands at `path` is replaced. Non-blocking, closed on exec. The descriptor, or -1
// with the reason in `why`.
int ListenAt(const std::string& path, int backlog, std::string& why);

// The next caller waiting on a listening socket (non-blocking), or -1 when there is none or
// accepting failed; `failed` tells a real failure (no descriptor left, say) from none waiting.
int Accept(int listening, bool& failed);

// Connects to the socket at `path`; -1 when nothing listens there (yet).
int Connect(const std::string& path);

// Sends all of `bytes` on a connected socket, waiting at most `timeoutMs` in all.
bool SendAll(int fd, std::string_view bytes, int timeoutMs);

// Reads what has arrived, appending it to `into` up to `most` bytes in all. False once the
// caller has closed its end or the socket failed.
bool ReadAvailable(int fd, std::string& into, std::size_t most);

void Close(int fd);

} // namespace sv::local_socket
