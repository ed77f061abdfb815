// The card's copy saved on a real FAT file system: a small image made by mkfs.vfat and laid out
// with mtools. Mounted by the kernel through a loop device, where this machine can, the
// program's own file layer saves on it; everywhere, a file layer that does each step with
// mtools does. Either way the save is stopped after each step, and the
// image as it stands then (what a card pulled at that moment holds) is read with mtools: its
// LP2CEL.CFG is the old file or the new one, whole.
#include "config/CellConfig.h"
#include "config/RecordFile.h"
#include "FaultyFileSystem.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace
{
namespace fs = std::filesystem;
using Bytes = std::vector<unsigned char>;

struct Ran
{
    int status = -1;
    std::string output;
};

// A command through the shell, its output and error stream together; mkfs.vfat and fsck.fat
// live in the administrator's folders.
Ran Shell(const std::string& command)
{
    Ran ran;
    FILE* pipe = ::popen(("PATH=$PATH:/usr/sbin:/sbin; " + command + " 2>&1 </dev/null").c_str(), "r");
    if (!pipe)
        return ran;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe))
        ran.output += buffer;
    ran.status = ::pclose(pipe);
    return ran;
}

std::optional<std::string> MissingTool()
{
    for (const char* tool : {"mkfs.vfat", "fsck.fat", "mcopy", "mmd", "mdir", "mmove", "mdel"})
        if (Shell(std::string("command -v ") + tool).status != 0)
            return std::string(tool) + " is not installed (dosfstools, mtools)";
    return std::nullopt;
}

Bytes BytesOf(const CellConfig& record)
{
    const auto* p = reinterpret_cast<const unsigned char*>(&record);
    return Bytes(p, p + sizeof record);
}

CellConfig RecordWithServer(const char* server)
{
    ResetToFactoryDefaults();
    std::strcpy(g_cellConfig.smtpServer, server);
    return g_cellConfig;
}

// The card's file as the image holds it, read by mtools; nothing when there is none.
std::optional<Bytes> CardFileIn(const fs::path& image, const fs::path& out)
{
    fs::remove(out);
    if (Shell("mcopy -n -i " + image.string() + " ::BRANTEL/LP2CEL.CFG " + out.string()).status != 0)
        return std::nullopt;
    return ReadBytes(out.string());
}

// A FAT image mounted at a folder for as long as it lives.
class MountedImage
{
public:
    MountedImage(const fs::path& image, const fs::path& folder) : m_image(image), m_folder(folder) {}
    ~MountedImage() { Unmount(); }
    MountedImage(const MountedImage&) = delete;
    MountedImage& operator=(const MountedImage&) = delete;

    // Nothing when mounted; else why it cannot be here.
    std::optional<std::string> Mount()
    {
        fs::create_directories(m_folder);
        const Ran loop = Shell("mount -t vfat -o loop " + m_image.string() + " " + m_folder.string());
        if (loop.status != 0)
            return "cannot mount a FAT image through a loop device here (the save on FAT is tested "
                   "through mtools instead): " +
                   loop.output;
        m_mounted = true;
        return std::nullopt;
    }

    void Unmount()
    {
        if (m_mounted)
            Shell("umount " + m_folder.string());
        m_mounted = false;
    }

private:
    fs::path m_image;
    fs::path m_folder;
    bool m_mounted = false;
};

// The file layer's operations done on the image by mtools, one command each, for paths under
// `root` (which stands for the image's root folder). FAT has no links, owners or caches: those
// operations are plain.
class MtoolsFileSystem : public FileSystem
{
public:
    MtoolsFileSystem(fs::path image, std::string root, fs::path scratch)
        : m_image(std::move(image)),
          m_root(std::move(root)),
          m_scratch(std::move(scratch))
    {
    }

    // What is where, as long as nothing changes the image: each command takes a while.
    EntryKind KindOf(const std::string& path, Links) override
    {
        if (path == m_root)
            return EntryKind::Folder;
        if (const auto known = m_kinds.find(path); known != m_kinds.end())
            return known->second;
        const Ran listed = Mtools("mdir -b", On(path));
        // A file lists as itself; a folder lists what it holds.
        const EntryKind kind = listed.status != 0                            ? EntryKind::Missing
                               : listed.output == "::/" + Below(path) + "\n" ? EntryKind::RegularFile
                                                                             : EntryKind::Folder;
        return m_kinds[path] = kind;
    }
    // The image was changed by someone else.
    void Forget() { m_kinds.clear(); }
    std::string VolumeOf(const std::string& path) override
    {
        return KindOf(path, Links::Follow) == EntryKind::Folder ? kVolume : "";
    }
    std::string IdentityOf(const std::string&) override { return std::string(); }

    OpenedFile OpenToRead(const std::string& path, Links) override
    {
        if (KindOf(path, Links::Follow) != EntryKind::RegularFile)
            return {nullptr, FileOutcome::Failed("No such file"), false};
        return {std::make_unique<File>(*this, path), {}, false};
    }
    OpenedFile CreateNew(const std::string& path) override
    {
        if (KindOf(path, Links::Follow) != EntryKind::Missing)
            return {nullptr, FileOutcome::Failed("File exists"), false};
        WriteBytes(Scratch(), {});
        if (const FileOutcome made = Done(Mtools("mcopy -n", Scratch() + " " + On(path))); !made)
            return {nullptr, made, false};
        return {std::make_unique<File>(*this, path), {}, true};
    }
    FileOutcome Replace(const std::string& from, const std::string& to) override
    {
        return Done(Mtools("mmove -D o", On(from) + " " + On(to)));
    }
    FileOutcome MayChange(const std::string&) override { return {}; }
    FileOutcome ResolveLinks(const std::string& path, std::string& resolved) override
    {
        resolved = path;
        return {};
    }
    // "mdir -b" lists a folder's entries by their paths on the image.
    std::vector<std::string> EntriesOf(const std::string& folder) override
    {
        std::vector<std::string> names;
        const Ran listed = Mtools("mdir -b", On(folder));
        std::istringstream lines(listed.status == 0 ? listed.output : std::string());
        for (std::string line; std::getline(lines, line);)
            if (!line.empty() && line.back() != '/')
                names.push_back(fs::path(line).filename().string());
        return names;
    }
    // One test, one save at a time: the image needs no lock.
    LockedFolder LockFolder(const std::string&) override { return {std::make_unique<FolderLock>(), {}, false}; }
    FileOutcome MakeFolder(const std::string& path) override { return Done(Mtools("mmd", On(path))); }
    // Each command has its changes on the image when it ends.
    FileOutcome FlushFolder(const std::string&) override { return {}; }
    FileOutcome Remove(const std::string& path) override { return Done(Mtools("mdel", On(path))); }

private:
    static constexpr const char* kVolume = "fat-image";

    class File : public FileHandle
    {
    public:
        File(MtoolsFileSystem& owner, std::string path) : m_owner(owner), m_path(std::move(path)) {}

        FileOutcome ReadStart(std::uint8_t* data, std::size_t size, std::size_t& got) override
        {
            got = 0;
            const Ran copied = m_owner.Mtools("mcopy -n", m_owner.On(m_path) + " " + m_owner.Scratch());
            if (const FileOutcome done = Done(copied); !done)
                return done;
            const Bytes bytes = ReadBytes(m_owner.Scratch());
            got = std::min(size, bytes.size());
            std::copy(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(got), data);
            return {};
        }
        FileOutcome ReadStartFromMedium(std::uint8_t* data, std::size_t size, std::size_t& got) override
        {
            return ReadStart(data, size, got);
        }
        FileOutcome WriteStart(const std::uint8_t* data, std::size_t size) override
        {
            WriteBytes(m_owner.Scratch(), Bytes(data, data + size));
            return Done(m_owner.Mtools("mcopy -n -D o", m_owner.Scratch() + " " + m_owner.On(m_path)));
        }
        FileOutcome Flush() override { return {}; }
        std::string Volume() override { return kVolume; }
        FileOutcome Close() override { return {}; }

    private:
        MtoolsFileSystem& m_owner;
        std::string m_path;
    };

    static FileOutcome Done(const Ran& ran)
    {
        return ran.status == 0 ? FileOutcome{} : FileOutcome::Failed(ran.output);
    }
    Ran Mtools(const std::string& command, const std::string& arguments)
    {
        if (command != "mdir -b" && command != "mcopy -n")
            Forget();
        else if (command == "mcopy -n" && arguments.rfind("::", 0) != 0)
            Forget();  // a copy onto the image
        return Shell(command + " -i " + m_image.string() + " " + arguments);
    }
    std::string Below(const std::string& path) const
    {
        return fs::path(path).lexically_relative(m_root).generic_string();
    }
    std::string On(const std::string& path) const { return "::" + Below(path); }
    std::string Scratch() const { return m_scratch.string(); }

    fs::path m_image;
    std::string m_root;
    fs::path m_scratch;
    std::map<std::string, EntryKind> m_kinds;
};

class FatCardTest : public testing::Test
{
protected:
    void SetUp() override
    {
        if (const auto missing = MissingTool())
            GTEST_SKIP() << *missing;
        image_ = dir_.path() / "card.img";
        WriteBytes(image_.string(), {});
        fs::resize_file(image_, 4 * 1024 * 1024);
        const Ran made = Shell("mkfs.vfat -n SDCARD " + image_.string());
        ASSERT_EQ(made.status, 0) << made.output;

        // The old file, put on the card by mtools: a record and what a camera may keep after it.
        oldBytes_ = BytesOf(RecordWithServer("old.example.com"));
        oldBytes_.resize(1000, 0xC5);
        newRecord_ = RecordWithServer("new.example.com");
        newBytes_ = BytesOf(newRecord_);
        newBytes_.insert(newBytes_.end(), oldBytes_.begin() + sizeof(CellConfig), oldBytes_.end());
        WriteBytes(Local("old.cfg"), oldBytes_);
        for (const std::string& command :
             {"mmd -i " + image_.string() + " ::BRANTEL",
              "mcopy -i " + image_.string() + " " + Local("old.cfg") + " ::BRANTEL/LP2CEL.CFG"}) {
            const Ran ran = Shell(command);
            ASSERT_EQ(ran.status, 0) << command << "\n" << ran.output;
        }
    }

    std::string Local(const char* name) const { return (dir_.path() / name).string(); }

    // The save over `files`, on the card whose root is `root`, stopped after each step and within
    // its write; `putBack` puts the old file back as it was, `pulled` gives the image as a card
    // pulled at that moment holds it.
    void StopAtEveryStep(FileSystem& files, const std::string& root, const std::function<void()>& putBack,
                         const std::function<fs::path()>& pulled)
    {
        const std::string path = (fs::path(root) / "BRANTEL" / "LP2CEL.CFG").string();
        const CardTarget card{root, [] { return true; }};
        const fs::path out = Local("out.cfg");

        std::vector<std::string> steps;
        {
            FaultyFileSystem faulty(files);
            const FileOutcome saved = WriteCardCopy(path, card, newRecord_);
            ASSERT_TRUE(saved) << saved.reason;
            steps = faulty.steps;
        }
        ASSERT_EQ(CardFileIn(pulled(), out), newBytes_);
        std::size_t write = steps.size();
        std::size_t replace = steps.size();
        std::size_t flushFolder = steps.size();
        for (std::size_t i = 0; i < steps.size(); ++i) {
            if (steps[i].rfind("write ", 0) == 0)
                write = i;
            if (steps[i].rfind("replace ", 0) == 0)
                replace = i;
            if (steps[i].rfind("flush-folder ", 0) == 0)
                flushFolder = i;
        }
        ASSERT_LT(write, replace);
        ASSERT_LT(replace, flushFolder);

        for (const CrashPoint& stop :
             CrashPoints(steps.size(), write, newBytes_.size(), {1, 512, sizeof(CellConfig)})) {
            SCOPED_TRACE(stop.Describe());
            putBack();
            {
                FaultyFileSystem faulty(files);
                stop.StopThere(faulty);
                EXPECT_FALSE(WriteCardCopy(path, card, newRecord_));
            }
            const std::optional<Bytes> held = CardFileIn(pulled(), out);
            ASSERT_TRUE(held) << "the card holds no settings file";
            // Until the replace, the old file; once the folder is flushed, the new one; between
            // the two, either, as the system may still hold the new entry back.
            if (stop.afterSteps <= replace)
                EXPECT_EQ(*held, oldBytes_);
            else if (stop.afterSteps > flushFolder)
                EXPECT_EQ(*held, newBytes_);
            else
                EXPECT_TRUE(*held == oldBytes_ || *held == newBytes_) << "neither the old nor the new file";

            UseFileSystem(&files);
            const FileOutcome next = WriteCardCopy(path, card, newRecord_);
            EXPECT_TRUE(next) << "the next save: " << next.reason;
            UseFileSystem(nullptr);
            EXPECT_EQ(CardFileIn(pulled(), out), newBytes_);
        }
    }

    // Taken out properly at the end: a sound file system with the one file in its folder.
    void ExpectSoundCardWithTheNewFile()
    {
        const Ran checked = Shell("fsck.fat -n " + image_.string());
        EXPECT_EQ(checked.status, 0) << checked.output;
        EXPECT_EQ(Shell("mdir -b -i " + image_.string() + " ::BRANTEL").output, "::/BRANTEL/LP2CEL.CFG\n");
        EXPECT_EQ(CardFileIn(image_, Local("out.cfg")), newBytes_);
    }

    TempDir dir_;
    fs::path image_;
    Bytes oldBytes_;
    CellConfig newRecord_{};
    Bytes newBytes_;
};

TEST_F(FatCardTest, MountedAPulledCardHoldsTheOldOrTheNewFileWholeAfterAnyStep)
{
    const fs::path root = dir_.path() / "mnt";
    MountedImage mounted(image_, root);
    if (const auto why = mounted.Mount())
        GTEST_SKIP() << *why;

    const std::string path = (root / "BRANTEL" / "LP2CEL.CFG").string();
    const auto putBack = [&] {
        std::error_code ec;
        RemoveTemporaryFilesIn(root / "BRANTEL");
        WriteBytes(path, oldBytes_);
        ::sync();
    };
    // What the system has not yet written to the image is lost with a pulled card.
    const auto pulled = [&] {
        const fs::path copy = dir_.path() / "pulled.img";
        fs::copy_file(image_, copy, fs::copy_options::overwrite_existing);
        return copy;
    };
    StopAtEveryStep(HostFileSystem(), root.string(), putBack, pulled);

    mounted.Unmount();
    ExpectSoundCardWithTheNewFile();
}

TEST_F(FatCardTest, DrivenByMtoolsAPulledCardHoldsTheOldOrTheNewFileWholeAfterAnyStep)
{
    const std::string root = (dir_.path() / "card").string();  // stands for the image's root
    MtoolsFileSystem files(image_, root, dir_.path() / "scratch");
    const auto putBack = [&] {
        files.Forget();
        Shell("mdel -i " + image_.string() + " '::BRANTEL/*.TMP'");
        Shell("mcopy -n -D o -i " + image_.string() + " " + Local("old.cfg") + " ::BRANTEL/LP2CEL.CFG");
    };
    StopAtEveryStep(files, root, putBack, [&] { return image_; });
    ExpectSoundCardWithTheNewFile();
}
}  // namespace
