#pragma once

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Makes a named pipe at path and, while it lives, feeds a few bytes to
// whoever opens the pipe for reading, then ends the stream. A reader that
// waits for the pipe gets those bytes and goes on, so a test of code that
// should never read a pipe fails instead of hanging.
class PipeFeeder {
public:
    explicit PipeFeeder(std::string path, std::string bytes = "fed\r\n")
        : path_(std::move(path)), bytes_(std::move(bytes)) {
        made_ = ::mkfifo(path_.c_str(), 0600) == 0;
        if (made_) thread_ = std::thread([this] { feed(); });
    }
    ~PipeFeeder() {
        stop_ = true;
        if (thread_.joinable()) thread_.join();
    }
    PipeFeeder(const PipeFeeder&) = delete;
    PipeFeeder& operator=(const PipeFeeder&) = delete;

    bool made() const { return made_; }
    // How often a reader opened the pipe.
    int readers() const { return readers_; }

private:
    void feed() {
        while (!stop_) {
            // Without waiting: a pipe nobody reads fails to open.
            const int fd = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd < 0) {
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
                continue;
            }
            ++readers_;
            [[maybe_unused]] const auto written = ::write(fd, bytes_.data(), bytes_.size());
            ::close(fd);
            // Time for the reader to meet the end of the stream.
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }
    }

    std::string path_;
    std::string bytes_;
    bool made_ = false;
    std::atomic<bool> stop_{false};
    std::atomic<int> readers_{0};
    std::thread thread_;
};
