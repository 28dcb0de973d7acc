// Draws meshes, pictures, templates and scenes into a PNG file, without a display.

#include "engine/platform/Window.h"
#include "game/GameTypes.h"
#include "preview/ContactSheet.h"
#include "preview/Studio.h"

#include <CLI/CLI.hpp>

#include <algorithm>

using namespace engine;

namespace preview {
namespace {

// What the command line asks for. Each subject gets a picture for every pair of a moment and an
// angle, so two of each make four.
struct Request {
    std::vector<std::string> paths;
    std::string output = "preview.png";
    std::array<int, 2> size{480, 480};
    std::vector<float> yaws{35.0f};
    std::vector<float> seconds{0.0f};
    int columns = 0;
    bool together = false;
    StudioOptions studio;
};

/// What one world shows.
struct Subject {
    std::vector<std::string> paths;
    bool named = true; ///< Otherwise it was found in a folder, and is passed over if it has no look.
};

void AddPointOption(CLI::App& app, const std::string& name, std::optional<Vec3>& point, const std::string& help) {
    // Runs only if the option is given, so otherwise the point stays as it was. It keeps a
    // reference to the point, which must outlive the parse.
    const auto set = [&point](const std::array<float, 3>& value) { point = Vec3(value[0], value[1], value[2]); };
    app.add_option_function<std::array<float, 3>>(name, set, help)->delimiter(',')->type_name("X,Y,Z");
}

void AddOptions(CLI::App& app, Request& request) {
    StudioOptions& studio = request.studio;
    const auto addRoot = [&studio](const std::string& folder) {
        studio.world.assetRoots.insert(studio.world.assetRoots.begin(), folder);
    };
    const auto addList = [&app](const std::string& name, std::vector<float>& values, const std::string& help) {
        // Values come comma-separated in one argument, such as 0,90. With extra arguments
        // disallowed, an asset path that follows is not taken for another value.
        app.add_option(name, values, help)->delimiter(',')->allow_extra_args(false)->capture_default_str();
    };
    app.add_option("assets", request.paths, "Asset paths, or folders of them")->required();
    app.add_option("-o,--output", request.output, "The file to write")->capture_default_str();
    app.add_option("--size", request.size, "Of each picture; 480x480")
        ->delimiter('x')
        ->type_name("WxH")
        ->check(CLI::Range(16, 4096));
    app.add_option("--columns", request.columns, "Pictures in each row of the sheet");
    app.add_flag("--together", request.together, "Show all assets in one world");
    addList("--yaw", request.yaws, "A picture from each angle: 0 is the front, 90 the right side");
    addList("--seconds", request.seconds, "A picture at each moment");
    const CLI::Option* pitch = app.add_option("--pitch", studio.pitch, "Degrees to look down")->capture_default_str();
    app.add_option("--zoom", studio.zoom, "Above 1 is closer")->check(CLI::PositiveNumber);
    AddPointOption(app, "--at", studio.at, "Where the camera stands, in place of framing the subject");
    AddPointOption(app, "--look", studio.look, "What it looks at, in place of the subject's centre");
    app.add_option("--fov", studio.fieldOfView, "Vertical field of view; 30, or 60 with --at");
    app.add_option("--play", studio.state, "The state that every animator plays");
    // The exclamation mark makes the flag store false, so giving it clears the setting.
    app.add_flag("!--no-ground", studio.ground, "Leave the ground out");
    app.add_flag("--night", studio.night, "A dark sky and a weak sun, to judge what glows");
    app.add_option_function<std::string>("--asset-dir", addRoot, "A folder to look in before the game's assets");
    // Runs after the parse, when it is known which options were given: an angle equal to the
    // default still counts as a choice of camera. The moments are sorted because one studio is run
    // until each of them in turn.
    app.callback([&app, &request, pitch] {
        request.studio.ownCamera = request.studio.at || app.count("--yaw") > 0 || pitch->count() > 0;
        std::ranges::sort(request.seconds);
    });
}

std::vector<Subject> SubjectsOf(const Request& request) {
    if (request.together) {
        return {{request.paths}};
    }
    // Needed for the asset lookups below, and gone before the first subject is photographed.
    const World world(request.studio.world);
    std::vector<Subject> subjects;
    for (const std::string& path : request.paths) {
        // A path that is an asset stands for itself; otherwise it is listed as a folder. One that
        // yields nothing is kept as a named subject, so that a failure to show it is reported
        // rather than passed over.
        const std::vector<std::string> inside = Assets::Exists(path) ? std::vector<std::string>() : Assets::List(path);
        for (const std::string& found : inside) {
            subjects.push_back({{found}, false});
        }
        if (inside.empty()) {
            subjects.push_back({{path}});
        }
    }
    return subjects;
}

/// The room that the subject takes over all the moments asked for, so that they share one framing. Runs are
/// repeatable, so it can be measured in a rehearsal.
Bounds Rehearse(const Request& request, const Subject& subject) {
    Studio studio(request.studio, subject.paths);
    std::optional<Bounds> frame;
    for (const float seconds : request.seconds) {
        studio.RunUntil(seconds);
        // A subject may have no bounds at some moment. The first bounds found start the box and
        // later ones widen it; if there are none at all, a box around the origin stands in.
        if (const std::optional<Bounds> now = studio.SubjectBounds()) {
            frame = frame.value_or(*now);
            frame->Encapsulate(*now);
        }
    }
    return frame.value_or(Bounds::FromCenter({}, Vec3(1.0f)));
}

/// Rehearses without echoing the log, whose messages the real run repeats; the echo returns even if it fails.
Bounds RehearseQuietly(const Request& request, const Subject& subject) {
    Log::SetEcho(false);
    try {
        const Bounds frame = Rehearse(request, subject);
        Log::SetEcho(true);
        return frame;
    } catch (...) {
        Log::SetEcho(true);
        throw;
    }
}

// The rehearsal has already run its own studio through the moments, so a fresh one is made for the
// pictures. They are added as they are taken, moment by moment and, within each, angle by angle,
// so those made before an exception stay in the sheet.
void Photograph(const Request& request, const Subject& subject, std::vector<Screenshot>& pictures) {
    const Bounds frame = RehearseQuietly(request, subject);

    Studio studio(request.studio, subject.paths);
    for (const float seconds : request.seconds) {
        studio.RunUntil(seconds);
        for (const float yaw : request.yaws) {
            pictures.push_back(studio.Shoot(frame, yaw));
            const FrameStats cost = studio.Cost();
            fmt::print(
                "{:2} {}: {:.2f} x {:.2f} x {:.2f} m from y {:.2f}, {} triangles (+{} in shadows), {} draw calls\n",
                pictures.size(), subject.paths.front(), frame.Size().x, frame.Size().y, frame.Size().z, frame.min.y,
                cost.triangles - cost.shadowTriangles, cost.shadowTriangles, cost.drawCalls);
        }
    }
}

/// A faulty asset fails the run, but the others are still drawn.
bool Run(const Request& request) {
    Gravelhorn::Scripts::RegisterGameTypes();
    const Window window({.size = {request.size[0], request.size[1]}, .offscreen = true});
    std::vector<Screenshot> pictures;
    bool sound = true;
    for (const Subject& subject : SubjectsOf(request)) {
        try {
            Photograph(request, subject, pictures);
        } catch (const std::exception& error) {
            // The cast gives null for any other kind of error, so a found asset is passed over in
            // silence only if it has nothing to show.
            if (subject.named || dynamic_cast<const NothingToShow*>(&error) == nullptr) {
                fmt::print(stderr, "{}\n", error.what());
                sound = false;
            }
        }
    }
    // This also keeps an empty list from the contact sheet, which reads the first picture.
    if (pictures.empty()) {
        throw std::runtime_error("Nothing was drawn.");
    }
    const int views = static_cast<int>(request.seconds.size() * request.yaws.size());
    // If no columns are asked for and there are 3 to 6 views, a row is as long as one subject's
    // views: five angles at one moment give five columns. Otherwise a 0 leaves the choice to the
    // contact sheet.
    const int columns = request.columns == 0 && views > 2 && views <= 6 ? views : request.columns;
    MakeContactSheet(pictures, columns).SavePng(request.output);
    return sound;
}

} // namespace
} // namespace preview

int main(int argc, char** argv) {
    try {
        CLI::App app("Draws meshes, pictures, templates and scenes into a PNG file.");
        preview::Request request;
        preview::AddOptions(app, request);
        // Returns from main by itself on a bad command line or a request for help, so the run
        // below starts only after a full parse.
        CLI11_PARSE(app, argc, argv);
        return preview::Run(request) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
