#pragma once
// Running a piece of a test as an ordinary user who may not read another user's file of mode 000:
// for the superuser, in a child process that has become "nobody" (uid and gid 65534); for anyone
// else, at once.
//
//   const char seen = test::AsAnotherUser([&] { return Readable(path) ? 'r' : 'n'; });

#include <sys/wait.h>
#include <unistd.h>

#include <functional>

namespace elm::test {

// `answer`'s character, or '?' when the child could not be made or could not become "nobody".
inline char AsAnotherUser(const std::function<char()>& answer) {
    if (geteuid() != 0) return answer();
    int pipe_ends[2];
    if (pipe(pipe_ends) != 0) return '?';
    const pid_t child = fork();
    if (child == 0) {
        char c = '?';
        if (setgid(65534) == 0 && setuid(65534) == 0) c = answer();
        (void)!write(pipe_ends[1], &c, 1);
        _exit(0);
    }
    char c = '?';
    close(pipe_ends[1]);
    if (child < 0 || read(pipe_ends[0], &c, 1) != 1) c = '?';
    close(pipe_ends[0]);
    if (child > 0) waitpid(child, nullptr, 0);
    return c;
}

}  // namespace elm::test
