// The disk service over the system bus, through GIO's D-Bus client.
#include "card/UDisks.h"

#include <gio/gio.h>

#include <utility>

namespace
{
// This name does three jobs below: the address calls are sent to, the sender that signals must
// come from, and the prefix that picks the service's own interfaces out of PropertiesChanged.
const char* const kService = "org.freedesktop.UDisks2";
const char* const kManager = "/org/freedesktop/UDisks2";
const char* const kBlockInterface = "org.freedesktop.UDisks2.Block";
const char* const kFilesystemInterface = "org.freedesktop.UDisks2.Filesystem";
const char* const kDriveInterface = "org.freedesktop.UDisks2.Drive";

// Listing answers at once from a running service, or within seconds when the bus starts it.
constexpr int kListTimeoutMs = 10000;
// Mounting may wait for the user to type a password into the desktop's prompt.
constexpr int kActionTimeoutMs = 5 * 60 * 1000;

// Owns one GLib reference.
template <class T, void (*Free)(T*)>
class Owned
{
public:
    explicit Owned(T* p = nullptr) : m_p(p) {}
    ~Owned()
    {
        if (m_p)
            Free(m_p);
    }
    Owned(const Owned&) = delete;
    Owned& operator=(const Owned&) = delete;
    T* get() const { return m_p; }
    // For GLib calls that fill a pointer in. The slot is overwritten without freeing what it held,
    // so use it only while it is empty.
    T** out() { return &m_p; }

private:
    T* m_p;
};
// Each connection here is private to its owner, so it is closed before its reference is dropped.
// The null error pointer means a failed close is ignored.
void CloseConnection(GDBusConnection* p)
{
    g_dbus_connection_close_sync(p, nullptr, nullptr);
    g_object_unref(p);
}
using Variant = Owned<GVariant, g_variant_unref>;
using Error = Owned<GError, g_error_free>;
using Bus = Owned<GDBusConnection, CloseConnection>;

// A lookup with the wrong type finds nothing, so each type is tried in turn: "Drive" misses as a
// string and is found as an object path. A missing property reads as empty.
std::string StringProperty(GVariant* properties, const char* name)
{
    // Object paths ("Drive") are strings of their own type.
    for (const GVariantType* type : {G_VARIANT_TYPE_STRING, G_VARIANT_TYPE_OBJECT_PATH}) {
        Variant value(g_variant_lookup_value(properties, name, type));
        if (value.get())
            return g_variant_get_string(value.get(), nullptr);
    }
    return std::string();
}

// A property that is missing or of another type reads as false.
bool BoolProperty(GVariant* properties, const char* name)
{
    Variant value(g_variant_lookup_value(properties, name, G_VARIANT_TYPE_BOOLEAN));
    return value.get() && g_variant_get_boolean(value.get());
}

// The service sends paths as bytes with a closing zero.
std::string FromBytes(GVariant* bytes)
{
    gsize length = 0;
    // An empty array can come back as a null pointer, which std::string must not be given. The
    // length counts the closing zero: "/dev/sdb1" arrives as 10 bytes and leaves here as 9
    // characters, so it compares equal to an ordinary path.
    const auto* data = static_cast<const char*>(g_variant_get_fixed_array(bytes, &length, 1));
    std::string text(data ? data : "", data ? length : 0);
    while (!text.empty() && text.back() == '\0')
        text.pop_back();
    return text;
}

std::string BytesProperty(GVariant* properties, const char* name)
{
    Variant value(g_variant_lookup_value(properties, name, G_VARIANT_TYPE_BYTESTRING));
    return value.get() ? FromBytes(value.get()) : std::string();
}

// Keeps the service's order, which matters because VolumesFromUDisks takes the first entry as the
// mount folder. A missing property gives an empty list, the same as not mounted.
std::vector<std::string> BytesListProperty(GVariant* properties, const char* name)
{
    std::vector<std::string> list;
    Variant value(g_variant_lookup_value(properties, name, G_VARIANT_TYPE_BYTESTRING_ARRAY));
    if (!value.get())
        return list;
    for (gsize i = 0, n = g_variant_n_children(value.get()); i < n; ++i) {
        // Each child comes with a reference of its own, released at the end of the pass.
        Variant item(g_variant_get_child_value(value.get(), i));
        const std::string text = FromBytes(item.get());
        if (!text.empty())
            list.push_back(text);
    }
    return list;
}

// Sorts one managed object into the snapshot by the interfaces it carries; an object with neither
// a block nor a drive interface adds nothing. The path is copied, so the caller's pointer need
// only last for the call.
void ReadObject(const char* object, GVariant* interfaces, UDisksSnapshot& snapshot)
{
    Variant block(g_variant_lookup_value(interfaces, kBlockInterface, G_VARIANT_TYPE_VARDICT));
    if (block.get()) {
        UDisksBlock b;
        b.object = object;
        b.device = BytesProperty(block.get(), "Device");
        b.drive = StringProperty(block.get(), "Drive");
        b.idUsage = StringProperty(block.get(), "IdUsage");
        b.idType = StringProperty(block.get(), "IdType");
        b.idVersion = StringProperty(block.get(), "IdVersion");
        b.idLabel = StringProperty(block.get(), "IdLabel");
        b.idUuid = StringProperty(block.get(), "IdUUID");
        b.hintSystem = BoolProperty(block.get(), "HintSystem");
        b.hintIgnore = BoolProperty(block.get(), "HintIgnore");
        // Filesystem is a separate interface on the same object. Without it hasFilesystem stays
        // false and VolumesFromUDisks passes the block over.
        Variant filesystem(g_variant_lookup_value(interfaces, kFilesystemInterface, G_VARIANT_TYPE_VARDICT));
        b.hasFilesystem = filesystem.get() != nullptr;
        if (filesystem.get())
            b.mountPoints = BytesListProperty(filesystem.get(), "MountPoints");
        snapshot.blocks.push_back(std::move(b));
    }
    Variant drive(g_variant_lookup_value(interfaces, kDriveInterface, G_VARIANT_TYPE_VARDICT));
    if (drive.get()) {
        UDisksDrive d;
        d.object = object;
        d.removable = BoolProperty(drive.get(), "Removable");
        d.mediaRemovable = BoolProperty(drive.get(), "MediaRemovable");
        d.ejectable = BoolProperty(drive.get(), "Ejectable");
        d.canPowerOff = BoolProperty(drive.get(), "CanPowerOff");
        snapshot.drives.push_back(std::move(d));
    }
}

// A connection of our own: the process-wide one is cached for good (and would end the
// program should the bus go away), while the bus may be started after us.
GDBusConnection* ConnectSystemBus()
{
    Error error;
    gchar* address = g_dbus_address_get_for_bus_sync(G_BUS_TYPE_SYSTEM, nullptr, error.out());
    if (!address)
        return nullptr;
    // The client flag runs the authentication handshake, and the message bus flag registers with
    // the bus to get a name; without that the bus would not route calls. The one error slot can
    // serve both steps because this one is reached only when the first left it empty.
    GDBusConnection* bus = g_dbus_connection_new_for_address_sync(
        address,
        static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                          G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
        nullptr, nullptr, error.out());
    g_free(address);
    return bus;
}

// Needs a real error, not null. Stripping turns
// "GDBus.Error:org.freedesktop.UDisks2.Error.DeviceBusy: target is busy" into "target is busy". An
// error without a D-Bus name leaves errorName empty, and UDisksFailureReason then falls back on
// the message.
UDisksReply ReplyFromError(GError* error)
{
    UDisksReply reply;
    gchar* name = g_dbus_error_get_remote_error(error);
    if (name) {
        reply.errorName = name;
        g_free(name);
        g_dbus_error_strip_remote_error(error);
    }
    reply.message = error->message;
    return reply;
}

// Holds one connection, opened by the first call that needs it and used again by later ones. Calls
// block their thread until the answer or the timeout.
class SystemUDisks : public UDisksService
{
public:
    std::optional<UDisksSnapshot> Read() override
    {
        if (!Connect())
            return std::nullopt;
        Error error;
        // GIO checks the reply against the type given here and fails the call on a mismatch, so
        // the unpacking below can rely on its shape.
        Variant result(g_dbus_connection_call_sync(
            m_bus.get(), kService, kManager, "org.freedesktop.DBus.ObjectManager", "GetManagedObjects", nullptr,
            G_VARIANT_TYPE("(a{oa{sa{sv}}})"), G_DBUS_CALL_FLAGS_NONE, kListTimeoutMs, nullptr, error.out()));
        if (!result.get())
            return std::nullopt;
        UDisksSnapshot snapshot;
        Variant objects(g_variant_get_child_value(result.get(), 0));
        GVariantIter iter;
        g_variant_iter_init(&iter, objects.get());
        const char* object = nullptr;
        GVariant* interfaces = nullptr;
        // The path is borrowed from `objects`, which must outlive the loop, while `interfaces` is
        // a new reference that has to be released on every pass.
        while (g_variant_iter_next(&iter, "{&o@a{sa{sv}}}", &object, &interfaces)) {
            ReadObject(object, interfaces, snapshot);
            g_variant_unref(interfaces);
        }
        return snapshot;
    }

    UDisksReply Mount(const std::string& block) override
    {
        return Call(block, kFilesystemInterface, "Mount", G_VARIANT_TYPE("(s)"));
    }

    UDisksReply Unmount(const std::string& block) override
    {
        return Call(block, kFilesystemInterface, "Unmount", nullptr);
    }

    UDisksReply Eject(const std::string& drive) override { return Call(drive, kDriveInterface, "Eject", nullptr); }

    UDisksReply PowerOff(const std::string& drive) override
    {
        return Call(drive, kDriveInterface, "PowerOff", nullptr);
    }

private:
    bool Connect()
    {
        // A failed attempt leaves the slot empty, so the next call tries again.
        if (!m_bus.get())
            *m_bus.out() = ConnectSystemBus();
        return m_bus.get() != nullptr;
    }

    // Calls that take options, with none given; the desktop may ask the user for a password.
    UDisksReply Call(const std::string& object, const char* interface, const char* method,
                     const GVariantType* replyType)
    {
        // No bus is reported under an error name that UDisksFailureReason has words for: the disk
        // service is not running.
        if (!Connect()) {
            UDisksReply reply;
            reply.errorName = "org.freedesktop.DBus.Error.ServiceUnknown";
            return reply;
        }
        GVariantBuilder options;
        g_variant_builder_init(&options, G_VARIANT_TYPE_VARDICT);
        Error error;
        // The builder is used up by g_variant_new, and the call takes over the resulting floating
        // value, so neither is freed here. The flag lets the service ask for a password, hence the
        // long timeout.
        Variant result(g_dbus_connection_call_sync(
            m_bus.get(), kService, object.c_str(), interface, method, g_variant_new("(a{sv})", &options), replyType,
            G_DBUS_CALL_FLAGS_ALLOW_INTERACTIVE_AUTHORIZATION, kActionTimeoutMs, nullptr, error.out()));
        if (!result.get())
            return ReplyFromError(error.get());
        UDisksReply reply;
        reply.ok = true;
        // Mount answers with the folder as a single string. A reply of another shape leaves
        // `value` empty.
        if (g_variant_is_of_type(result.get(), G_VARIANT_TYPE("(s)")))
            reply.value = ReadString(result.get());
        return reply;
    }

    // The tuple must already be known to hold one string. The text is borrowed from it and copied
    // on return.
    static std::string ReadString(GVariant* tuple)
    {
        const gchar* text = nullptr;
        g_variant_get(tuple, "(&s)", &text);
        return text ? text : "";
    }

    Bus m_bus;
};

// Subscribed to the service's news on a connection of its own.
class SystemUDisksWatch : public UDisksWatch
{
public:
    // Without a bus nothing is subscribed and `changed` does not run.
    explicit SystemUDisksWatch(std::function<void()> changed) : m_changed(std::move(changed)), m_bus(ConnectSystemBus())
    {
        if (!m_bus.get())
            return;
        // Block devices and drives coming and going.
        Subscribe(kService, "org.freedesktop.DBus.ObjectManager", nullptr, kManager, nullptr, G_DBUS_SIGNAL_FLAGS_NONE);
        // A card mounted, unmounted or its media changed: only the service's own interfaces.
        Subscribe(kService, "org.freedesktop.DBus.Properties", "PropertiesChanged", nullptr, kService,
                  G_DBUS_SIGNAL_FLAGS_MATCH_ARG0_NAMESPACE);
        // The service started or gone.
        Subscribe("org.freedesktop.DBus", "org.freedesktop.DBus", "NameOwnerChanged", "/org/freedesktop/DBus", kService,
                  G_DBUS_SIGNAL_FLAGS_NONE);
    }

    // Runs before the members are destroyed, so the connection is still open here. Without a bus
    // the list is empty and the null connection is not touched.
    ~SystemUDisksWatch() override
    {
        for (const guint id : m_subscriptions)
            g_dbus_connection_signal_unsubscribe(m_bus.get(), id);
    }

private:
    // A null member, path or arg0 matches anything. arg0 is the signal's first argument: normally
    // compared whole, but with the namespace flag "org.freedesktop.UDisks2" also matches
    // "org.freedesktop.UDisks2.Filesystem".
    void Subscribe(const char* sender, const char* interface, const char* member, const char* path, const char* arg0,
                   GDBusSignalFlags flags)
    {
        m_subscriptions.push_back(g_dbus_connection_signal_subscribe(
            m_bus.get(), sender, interface, member, path, arg0, flags, &SystemUDisksWatch::OnSignal, this, nullptr));
    }

    static void OnSignal(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar*, GVariant*,
                         gpointer self)
    {
        // The signal's contents are ignored; the listener learns only that something changed and
        // has to read again.
        static_cast<SystemUDisksWatch*>(self)->m_changed();
    }

    // Declared before the connection so that it is destroyed after it.
    std::function<void()> m_changed;
    Bus m_bus;
    std::vector<guint> m_subscriptions;
};
}  // namespace

// The result is never null, even when the bus could not be reached.
std::unique_ptr<UDisksWatch> WatchSystemUDisks(std::function<void()> changed)
{
    return std::make_unique<SystemUDisksWatch>(std::move(changed));
}

// Does not connect yet, so it succeeds without a bus; the first call shows whether there is one.
std::shared_ptr<UDisksService> MakeSystemUDisks()
{
    return std::make_shared<SystemUDisks>();
}
