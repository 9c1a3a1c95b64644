// OtherUser: fork and drop privileges, or setpriv for a program.
#include "support/OtherUser.h"

#include <grp.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

namespace topten::test {

// Finds the user "nobody" and lets a function, a command line or a file tree be handed to it. The
// other functions ask here first and give an empty result, or do nothing, when the process is not
// root, the user is missing or is root itself, or setpriv cannot be run.
std::optional<UserIds> OtherUser() {
    const passwd* nobody = ::getpwnam("nobody");
    if (::geteuid() != 0 || !nobody || nobody->pw_uid == 0 ||
        ::access("/usr/bin/setpriv", X_OK) != 0) {
        return std::nullopt;
    }
    return UserIds{nobody->pw_uid, nobody->pw_gid};
}

std::optional<int> RunAsOtherUser(const std::function<int()>& check) {
    const std::optional<UserIds> ids = OtherUser();
    if (!ids) {
        return std::nullopt;
    }
    const pid_t child = ::fork();
    if (child < 0) {
        return std::nullopt;
    }
    // The child leaves through _exit, so it runs none of the parent's exit handlers and does not
    // flush copied stdio buffers.
    if (child == 0) {
        // The user id goes last: once it is dropped, the process may no longer change its groups.
        if (::setgroups(0, nullptr) != 0 || ::setgid(ids->gid) != 0 || ::setuid(ids->uid) != 0) {
            ::_exit(255);
        }
        ::_exit(check());
    }
    int status = 0;
    // 255 is the child's sign that it could not drop its privileges.
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) == 255) {
        return std::nullopt;
    }
    return WEXITSTATUS(status);
}

std::vector<std::string> AsOtherUser(std::vector<std::string> arguments) {
    const std::optional<UserIds> ids = OtherUser();
    if (!ids) {
        return {};
    }
    // The closing "--" ends setpriv's own options, so dashes in `arguments` reach the program.
    std::vector<std::string> command = {"/usr/bin/setpriv", "--reuid=" + std::to_string(ids->uid),
                                        "--regid=" + std::to_string(ids->gid), "--clear-groups",
                                        "--"};
    command.insert(command.end(), arguments.begin(), arguments.end());
    return command;
}

void GiveToOtherUser(const std::filesystem::path& path) {
    const std::optional<UserIds> ids = OtherUser();
    if (!ids) {
        return;
    }
    (void)!::chown(path.c_str(), ids->uid, ids->gid);
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) {
        // Entries are changed with lchown, so a symbolic link is handed over itself and its target
        // is left alone.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(path, ec)) {
            (void)!::lchown(entry.path().c_str(), ids->uid, ids->gid);
        }
    }
}

}  // namespace topten::test
