/* The floor of the benchmarks: the least a door can do for the same caller,
 * with blocking reads. The line is descriptor LINE_FD (argument 1), the
 * console standard output.
 *
 *   floor LINE_FD [--screen FILE] [--console] [--users FILE NAME]
 *
 * It asks the caller's cursor position and reads the answer, sends a first
 * screen ending in "ENTER", then answers keys: Enter or Z shows FILE in
 * 256-byte blocks (to the console too with --console) and "Your choice";
 * any other key is echoed (Backspace as "\b \b"). With --users it looks
 * NAME up in a user file of 51-byte records, read whole, before the menu. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>
#include <fcntl.h>

static int line = 3, console;
static const char *screen, *users, *name;

static void put(int fd, const void *p, size_t n) {
    const char *c = p;
    while (n > 0) {
        ssize_t w = write(fd, c, n);
        if (w <= 0) exit(1);
        c += w;
        n -= (size_t)w;
    }
}

static int key(void) {
    unsigned char c;
    return read(line, &c, 1) == 1 ? c : -1;
}

static void look_up(void) {
    int fd = open(users, O_RDONLY);
    off_t size = fd < 0 ? 0 : lseek(fd, 0, SEEK_END);
    char *all = malloc(size + 1);
    ssize_t got = size > 0 ? pread(fd, all, size, 0) : 0;
    size_t len = strlen(name);
    for (ssize_t at = 0; at + 51 <= got; at += 51)
        if (strncasecmp(all + at, name, len) == 0 && all[at + len] == ' ') break;
    free(all);
    if (fd >= 0) close(fd);
}

static void show(void) {
    char block[256];
    int fd = screen ? open(screen, O_RDONLY) : -1;
    ssize_t n;
    while (fd >= 0 && (n = read(fd, block, sizeof block)) > 0) {
        if (console) put(1, block, (size_t)n);
        put(line, block, (size_t)n);
    }
    if (fd >= 0) close(fd);
    put(line, "Your choice", strlen("Your choice"));
}

int main(int argc, char **argv) {
    int i, c;
    if (argc > 1) line = atoi(argv[1]);
    for (i = 2; i < argc; ++i) {
        if (!strcmp(argv[i], "--screen") && i + 1 < argc) screen = argv[++i];
        else if (!strcmp(argv[i], "--console")) console = 1;
        else if (!strcmp(argv[i], "--users") && i + 2 < argc) { users = argv[++i]; name = argv[++i]; }
    }
    put(line, "\x1b[6n", 4);
    while ((c = key()) >= 0 && c != 'R') {
    }
    static const char first[] = "\x1b[2JWelcome.  Press ENTER";
    put(line, first, sizeof first - 1);
    while ((c = key()) >= 0) {
        if (c == '\r' || c == 'Z') {
            if (users && c == '\r') look_up();
            show();
        } else if (c == '\b') {
            put(line, "\b \b", 3);
        } else {
            unsigned char ch = (unsigned char)c;
            put(line, &ch, 1);
        }
    }
    return 0;
}
