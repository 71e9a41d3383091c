/*
 * Finds how many cores this process may use: the machine's count, lowered on Linux by the
 * scheduling affinity and by the CPU quota of its control group. Each source that cannot be read
 * sets no limit, so a failure leaves the count of the others. The result is at least 1.
 */
#include "report/usablecores.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#ifdef __linux__
#include <sched.h>
#endif

namespace quillet {

namespace {

// The number must fill the whole text: "5x", " 5" and an empty text give none.
std::optional<long long> WholeNumber(std::string_view text)
{
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// A file that cannot be opened gives an empty text, which CoresOfQuota takes as no quota. The line
// end is cut because WholeNumber would refuse it.
std::string FileText(const std::string& path)
{
    std::ifstream file(path);
    std::ostringstream text;
    text << file.rdbuf();
    std::string content = text.str();
    while (!content.empty() && (content.back() == '\n' || content.back() == ' '))
        content.pop_back();
    return content;
}

#ifdef __linux__
unsigned AffinityCores()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    // 0 stands for an unknown affinity, which UsableCores skips.
    if (sched_getaffinity(0, sizeof set, &set) != 0)
        return 0;
    return static_cast<unsigned>(CPU_COUNT(&set));
}

// Whether a line of /proc/self/cgroup with these controllers is the hierarchy of controller ("" the unified
// one).
bool NamesController(std::string_view controllers, std::string_view controller)
{
    if (controller.empty())
        return controllers.empty();
    for (;;) {
        const auto comma = controllers.find(',');
        // Compares whole entries between commas, so "cpu" is found in "cpu,cpuacct" but not in
        // "cpuset".
        if (controllers.substr(0, comma) == controller)
            return true;
        if (comma == std::string_view::npos)
            return false;
        controllers.remove_prefix(comma + 1);
    }
}

// The group of this process in the hierarchy of controller.
std::optional<std::string> GroupPath(std::string_view controller)
{
    std::ifstream groups("/proc/self/cgroup");
    std::string line;
    while (std::getline(groups, line)) {
        // The line "4:cpu,cpuacct:/a" splits at its first two colons into the controllers
        // "cpu,cpuacct" and the path "/a"; later colons belong to the path.
        const auto first = line.find(':');
        const auto second = line.find(':', first + 1);
        if (first == std::string::npos || second == std::string::npos)
            continue;
        if (NamesController(std::string_view(line).substr(first + 1, second - first - 1), controller))
            return line.substr(second + 1);
    }
    return std::nullopt;
}

// The smallest quota of the group and the groups above it; quota reads one folder's.
template <typename Quota>
std::optional<unsigned> SmallestQuota(std::string root, std::string group, Quota quota)
{
    std::optional<unsigned> smallest;
    for (;;) {
        // A quota on a parent group binds its children too, so "/a/b" is tried as "/a/b", "/a" and
        // then the root folder itself.
        if (const std::optional<unsigned> cores = quota(root + group))
            smallest = std::min(smallest.value_or(*cores), *cores);
        if (group.empty() || group == "/")
            return smallest;
        group.resize(group.find_last_of('/'));
    }
}

std::optional<unsigned> QuotaCores()
{
    // A unified group without any quota does not end the search; the older hierarchy is then
    // tried.
    if (const auto group = GroupPath("")) {
        const auto cores = SmallestQuota("/sys/fs/cgroup", *group, [](const std::string& folder) {
            return CoresOfQuota(FileText(folder + "/cpu.max"));
        });
        if (cores)
            return cores;
    }
    // The older hierarchy gives the same two numbers in two files.
    if (const auto group = GroupPath("cpu"))
        return SmallestQuota("/sys/fs/cgroup/cpu", *group, [](const std::string& folder) {
            return CoresOfQuota(FileText(folder + "/cpu.cfs_quota_us") + ' ' +
                                FileText(folder + "/cpu.cfs_period_us"));
        });
    return std::nullopt;
}
#endif

} // namespace

std::optional<unsigned> CoresOfQuota(std::string_view cpuMax)
{
    const auto blank = cpuMax.find(' ');
    if (blank == std::string_view::npos)
        return std::nullopt;
    const auto quota = WholeNumber(cpuMax.substr(0, blank));
    const auto period = WholeNumber(cpuMax.substr(blank + 1));
    // "max", and -1 in the older files, mean no quota.
    if (!quota || !period || *quota <= 0 || *period <= 0)
        return std::nullopt;
    // Rounds up, so part of a core counts as one: 150000 over 100000 gives 249999 / 100000, which
    // is 2.
    return static_cast<unsigned>(std::max(1LL, (*quota + *period - 1) / *period));
}

unsigned UsableCores()
{
    // hardware_concurrency may return 0 when the count is unknown.
    const unsigned machine = std::max(1u, std::thread::hardware_concurrency());
    unsigned cores = machine;
#ifdef __linux__
    if (const unsigned affinity = AffinityCores(); affinity > 0)
        cores = std::min(cores, affinity);
    if (const std::optional<unsigned> quota = QuotaCores())
        cores = std::min(cores, *quota);
#endif
    return std::max(1u, cores);
}

} // namespace quillet
