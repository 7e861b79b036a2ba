// Opening a serial device the way a door must: never as our controlling
// terminal, never waiting for carrier, never dropping DTR when we let go,
// because the call belongs to the BBS.
#include "platform/line_serial_device.h"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/descriptor_wait.h"

namespace jobix {

bool SerialDeviceLine::attach(int& in_fd, int& out_fd, std::string& error) {
    int fd = ::open(path_.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        error = "cannot open " + path_ + ": " + std::strerror(errno);
        return false;
    }
    termios tio{};
    if (tcgetattr(fd, &tio) != 0) {
        error = path_ + " is not a serial device";
        ::close(fd);
        return false;
    }
    // Raw 8 bits; the speed stays as it is. RTS/CTS and XON/XOFF both on.
    tio.c_iflag &= ~(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXANY);
    tio.c_iflag |= IXON | IXOFF;
    tio.c_oflag &= ~OPOST;
    tio.c_lflag &= ~(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
    tio.c_cflag &= ~(CSIZE | PARENB | HUPCL);
    tio.c_cflag |= CS8 | CREAD | CRTSCTS;
    tio.c_cc[VMIN] = 1;
    tio.c_cc[VTIME] = 0;
    if (tcsetattr(fd, TCSANOW, &tio) != 0) {
        error = "cannot set up " + path_ + ": " + std::strerror(errno);
        ::close(fd);
        return false;
    }
    int lines = 0;
    has_modem_lines_ = ioctl(fd, TIOCMGET, &lines) == 0;
    in_fd = out_fd = fd;
    return true;
}

void SerialDeviceLine::detach(int fd, int) {
    // HUPCL again: someone may have set it while we held the port.
    termios tio{};
    if (tcgetattr(fd, &tio) == 0 && (tio.c_cflag & HUPCL)) {
        tio.c_cflag &= ~HUPCL;
        tcsetattr(fd, TCSANOW, &tio);
    }
    close_descriptor(fd);
}

bool SerialDeviceLine::modem_carrier(int fd) {
    int lines = 0;
    // A pty has no modem lines: there only a hang-up ends the carrier.
    if (ioctl(fd, TIOCMGET, &lines) != 0) return true;
    return (lines & TIOCM_CD) != 0;
}

void SerialDeviceLine::refresh() {
    if (!is_open()) return;
    close();
    open();
}

}  // namespace jobix
