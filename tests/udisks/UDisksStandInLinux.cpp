/*
 * Runs a private dbus-daemon and, on it, the mock disk service, then waits until the program's own
 * reader gets an answer. The bus must come first: its printed address goes into the environment
 * variable, which the service inherits and MakeSystemUDisks depends on. A failed step records its
 * reason in m_problem and returns normally, so the destructor still stops what was started and
 * restores the variable. Card changes travel over D-Bus to the address kept in m_address, while
 * the recorded calls come back through a file in the temporary folder.
 */
#include "UDisksStandIn.h"

#include "card/UDisks.h"

#include <gio/gio.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#ifndef LP2CEL_UDISKS_STANDIN
#error "the build names the stand-in's template in LP2CEL_UDISKS_STANDIN"
#endif

namespace
{
const char* const kBusVariable = "DBUS_SYSTEM_BUS_ADDRESS";
// Debian's python-dbusmock lives with Debian's own Python.
const char* const kPython = "/usr/bin/python3";
constexpr auto kStartLimit = std::chrono::seconds(20);

// Starts `argv` with its output in `log`; stdout goes to `stdoutFd` when given.
pid_t Spawn(const std::vector<std::string>& argv, const std::string& log, int stdoutFd = -1)
{
    // A failed fork returns -1 to the caller, which Stop later ignores; only the child goes past
    // the next check.
    const pid_t pid = fork();
    if (pid != 0)
        return pid;
    const int out = open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    dup2(stdoutFd >= 0 ? stdoutFd : out, STDOUT_FILENO);
    dup2(out, STDERR_FILENO);
    std::vector<char*> args;
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    // execv does not search PATH, so the first argument must be a full path.
    execv(args[0], args.data());
    // Reached only when execv fails. _exit skips the exit handlers and stdio buffers that the
    // child copied from the test process.
    _exit(127);
}

void Stop(pid_t pid)
{
    // Also protects against kill's special meanings: 0 would signal the whole process group and -1
    // every process it may reach.
    if (pid <= 0)
        return;
    kill(pid, SIGTERM);
    // Waits for the end, so no zombie is left behind.
    waitpid(pid, nullptr, 0);
}

std::string ReadAll(const std::string& path)
{
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), {});
}
}  // namespace

std::string StandInBlock(const std::string& name)
{
    return "/org/freedesktop/UDisks2/block_devices/" + name;
}

std::string StandInDrive(const std::string& name)
{
    return "/org/freedesktop/UDisks2/drives/" + name;
}

UDisksStandIn::UDisksStandIn(const std::string& scene)
{
    if (const char* previous = std::getenv(kBusVariable)) {
        m_hadAddress = true;
        // Copied because the setenv below may invalidate the pointer getenv returned.
        m_previousAddress = previous;
    }
    const std::string log = m_dir.file("standin.log");

    int addressPipe[2];
    if (pipe(addressPipe) != 0) {
        m_problem = "no pipe";
        return;
    }
    m_bus = Spawn({"/usr/bin/dbus-daemon", "--session", "--nofork", "--print-address=1"}, log, addressPipe[1]);
    // While the parent held this end open, read would never report end of file if the daemon died
    // without printing an address.
    close(addressPipe[1]);
    char buffer[512];
    ssize_t got;
    // The address may arrive in pieces, so reading goes on until its line is complete.
    while ((got = read(addressPipe[0], buffer, sizeof buffer)) > 0) {
        m_address.append(buffer, static_cast<std::size_t>(got));
        if (m_address.find('\n') != std::string::npos)
            break;
    }
    close(addressPipe[0]);
    if (m_address.find('\n') == std::string::npos) {
        m_problem = "dbus-daemon did not start: " + ReadAll(log);
        return;
    }
    m_address.resize(m_address.find('\n'));
    setenv(kBusVariable, m_address.c_str(), 1);

    const std::string parameters =
        "{\"calls\": \"" + m_dir.file("calls") + "\", \"mount_base\": \"" + MountBase() + "\", " + scene + "}";
    m_service = Spawn({kPython, "-m", "dbusmock", "--system", "-t", LP2CEL_UDISKS_STANDIN, "-p", parameters}, log);
    const auto limit = std::chrono::steady_clock::now() + kStartLimit;
    const std::shared_ptr<UDisksService> udisks = MakeSystemUDisks();
    while (!udisks->Read()) {
        int status = 0;
        if (waitpid(m_service, &status, WNOHANG) == m_service) {
            // Already reaped by waitpid, so the destructor must not signal this number, which the
            // system may have given to another process.
            m_service = -1;
            m_problem = "the stand-in ended: " + ReadAll(log);
            return;
        }
        if (std::chrono::steady_clock::now() > limit) {
            m_problem = "the stand-in did not come up: " + ReadAll(log);
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

UDisksStandIn::~UDisksStandIn()
{
    Stop(m_service);
    Stop(m_bus);
    if (m_hadAddress)
        setenv(kBusVariable, m_previousAddress.c_str(), 1);
    else
        unsetenv(kBusVariable);
}

std::vector<std::string> UDisksStandIn::Calls() const
{
    std::vector<std::string> calls;
    std::ifstream in(m_dir.file("calls"));
    for (std::string line; std::getline(in, line);)
        calls.push_back(line);
    return calls;
}

void UDisksStandIn::AddCard(const std::string& name, const std::string& blockJson)
{
    CallManager("AddCard", {name, blockJson});
}

void UDisksStandIn::RemoveCard(const std::string& name)
{
    CallManager("RemoveCard", {name});
}

void UDisksStandIn::CallManager(const char* method, const std::vector<std::string>& args)
{
    GError* error = nullptr;
    GDBusConnection* bus = g_dbus_connection_new_for_address_sync(
        m_address.c_str(),
        static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                          G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
        nullptr, nullptr, &error);
    if (!bus) {
        g_error_free(error);
        return;
    }
    GVariantBuilder tuple;
    g_variant_builder_init(&tuple, G_VARIANT_TYPE_TUPLE);
    // Every argument goes in as a string: AddCard sends two, RemoveCard one.
    for (const std::string& a : args)
        g_variant_builder_add(&tuple, "s", a.c_str());
    // Waits for the reply, with -1 meaning the default timeout. The call takes over the floating
    // tuple, so it needs no unref here.
    GVariant* reply = g_dbus_connection_call_sync(
        bus, "org.freedesktop.UDisks2", "/org/freedesktop/UDisks2", "org.freedesktop.UDisks2.Manager", method,
        g_variant_builder_end(&tuple), nullptr, G_DBUS_CALL_FLAGS_NONE, -1, nullptr, &error);
    if (reply)
        g_variant_unref(reply);
    else
        g_error_free(error);
    g_object_unref(bus);
}
