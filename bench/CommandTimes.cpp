// Whole-process timing of commands, for start-up and bulk runs where the process is the unit:
// each command is run RUNS times, the commands taking turns so that a machine shared with other
// work slows them alike, and the medians of wall time and CPU time (user + system, from the
// kernel's accounting of the finished child) are printed, with each command's CPU median as a
// ratio of the first's, and the 90th percentile of CPU time. Output and errors of the commands
// go to /dev/null. "{run}" in a command is replaced by the run's number (from 1), e.g. to give
// every run its own seed.
//
// Usage: command_times [--runs N] [--warmup N] 'command one' 'command two' ...
//        (words split at blanks, no shell; RUNS 21 and WARMUP 3 by default)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

struct Times {
    double wallMs = 0;
    double cpuMs = 0;
    bool ok = false;
};

Times RunOnce(std::vector<std::string> words, int run) {
    std::vector<char*> argv;
    for (std::string& word : words) {
        if (const size_t at = word.find("{run}"); at != std::string::npos)
            word.replace(at, 5, std::to_string(run));
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = ::fork();
    if (child == 0) {
        const int null = ::open("/dev/null", O_RDWR);
        ::dup2(null, 0);
        ::dup2(null, 1);
        ::dup2(null, 2);
        ::execvp(argv[0], argv.data());
        ::_exit(127);
    }
    int status = 0;
    rusage usage{};
    ::wait4(child, &status, 0, &usage);
    const std::chrono::duration<double, std::milli> wall = std::chrono::steady_clock::now() - start;
    auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
    return {wall.count(), ms(usage.ru_utime) + ms(usage.ru_stime),
            WIFEXITED(status) && WEXITSTATUS(status) == 0};
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The value that 90 % of the runs do not exceed (nearest rank).
double Percentile90(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t rank = (values.size() * 9 + 9) / 10; // ceil(0.9 n)
    return values[rank - 1];
}

} // namespace

int main(int argc, char** argv) {
    int runs = 21, warmup = 3;
    std::vector<std::vector<std::string>> commands;
    std::vector<std::string> names;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if ((arg == "--runs" || arg == "--warmup") && i + 1 < argc) {
            (arg == "--runs" ? runs : warmup) = std::atoi(argv[++i]);
            continue;
        }
        std::istringstream split(arg);
        std::vector<std::string> words;
        for (std::string word; split >> word;) words.push_back(word);
        if (words.empty()) continue;
        commands.push_back(words);
        names.push_back(arg);
    }
    if (commands.empty() || runs < 1) {
        std::fprintf(stderr, "usage: command_times [--runs N] [--warmup N] 'command' ...\n");
        return 2;
    }
    std::vector<std::vector<double>> wall(commands.size()), cpu(commands.size());
    std::vector<int> failures(commands.size());
    for (int round = 0; round < warmup + runs; ++round)
        for (size_t c = 0; c < commands.size(); ++c) {
            const Times t = RunOnce(commands[c], round < warmup ? 0 : round - warmup + 1);
            if (!t.ok) ++failures[c];
            if (round < warmup) continue;
            wall[c].push_back(t.wallMs);
            cpu[c].push_back(t.cpuMs);
        }
    double loads[3] = {};
    if (::getloadavg(loads, 3) < 1) loads[0] = -1;
    std::printf("%d runs each, taking turns; load average at the end %.2f\n", runs, loads[0]);
    std::printf("%12s %12s %10s %12s  %s\n", "median wall", "median CPU", "CPU ratio", "p90 CPU",
                "command");
    const double first = Median(cpu[0]);
    for (size_t c = 0; c < commands.size(); ++c) {
        const double m = Median(cpu[c]);
        std::printf("%9.2f ms %9.2f ms %10.3f %9.2f ms  %s%s\n", Median(wall[c]), m,
                    first > 0 ? m / first : 0, Percentile90(cpu[c]), names[c].c_str(),
                    failures[c] ? "  (SOME RUNS FAILED)" : "");
    }
    return 0;
}
