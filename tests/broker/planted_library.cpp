// A library that a student would plant for the broker (LD_PRELOAD, a Qt plugin
// folder): loaded into any process, it leaves a marker file. The proof tests
// show that it works in a process of the student's own and never runs in the broker.

#include <fcntl.h>
#include <unistd.h>

__attribute__((constructor)) static void leaveMarker()
{
    const int fd = ::open(EXAMORA_PLANTED_MARKER, O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
    if (fd >= 0)
        ::close(fd);
}
