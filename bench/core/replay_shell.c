/* The login shell of the monitoring bench's user in replay mode. sshd runs
 * every command as `<shell> -c <command>`: the status command is answered
 * with one of the captured outputs in ../replay/<n>.txt (beside this
 * program's directory, n = pid % 4, so that counters move between runs; the
 * script's file name is in ../replay/script-name), and anything else goes to
 * /bin/sh. Statically linked, so that a replayed status
 * costs the server one small process instead of two shells and a cat, and
 * the server side of hundreds of connections fits beside the client on a
 * small machine. */
#include <fcntl.h>
#include <limits.h>
#include <stdio.h>
#include <string.h>
#include <unistd.h>

#define REPLAY_OUTPUTS 4
/* dir/replay/<leaf>, dir being the parent of this program's directory
 * (.../bin/replay-shell). */
static int replayPath(char* path, size_t size, const char* leaf) {
    ssize_t len = readlink("/proc/self/exe", path, size - 1);
    if (len <= 0) return 0;
    path[len] = '\0';
    for (int i = 0; i < 2; ++i) {
        char* slash = strrchr(path, '/');
        if (!slash) return 0;
        *slash = '\0';
    }
    size_t used = strlen(path);
    return snprintf(path + used, size - used, "/replay/%s", leaf) < (int)(size - used);
}

/* The status command: "sh ... <path> -s" (the path maybe quoted; what comes
 * before it is the code that collects the script's output) whose file name
 * is the one in replay/script-name. */
static int isStatusCommand(const char* cmd) {
    char path[PATH_MAX];
    char name[256];
    if (!replayPath(path, sizeof path, "script-name")) return 0;
    int fd = open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) return 0;
    ssize_t got = read(fd, name, sizeof name - 1);
    close(fd);
    if (got <= 0) return 0;
    name[got] = '\0';
    size_t nameLen = strcspn(name, "\n");
    size_t n = strlen(cmd);
    if (n < 3 + nameLen + 3 || strncmp(cmd, "sh ", 3) != 0 || strcmp(cmd + n - 3, " -s") != 0) return 0;
    size_t end = n - 3; /* the path is cmd[3, end) */
    if (cmd[end - 1] == '\'') end--;
    return end >= 3 + nameLen && cmd[end - nameLen - 1] == '/' &&
           strncmp(cmd + end - nameLen, name, nameLen) == 0;
}

static int replay(void) {
    char path[PATH_MAX];
    char leaf[32];
    snprintf(leaf, sizeof leaf, "%d.txt", (int)(getpid() % REPLAY_OUTPUTS));
    if (!replayPath(path, sizeof path, leaf)) return 127;
    int fd = open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) return 127;
    char buf[65536];
    for (ssize_t got; (got = read(fd, buf, sizeof buf)) > 0;) {
        for (ssize_t off = 0; off < got;) {
            ssize_t w = write(STDOUT_FILENO, buf + off, (size_t)(got - off));
            if (w <= 0) return 1;
            off += w;
        }
    }
    close(fd);
    return 0;
}

int main(int argc, char** argv) {
    if (argc == 3 && strcmp(argv[1], "-c") == 0 && isStatusCommand(argv[2])) return replay();
    argv[0] = "sh";
    execv("/bin/sh", argv);
    return 127;
}
