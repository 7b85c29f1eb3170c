// The bare window that the game is measured against: SDL, a GLES 3 context, one texture and one quad, and nothing of
// the game. It is a program of its own, linked with those libraries alone, so that none of the game's libraries weighs
// on its memory or its start. Run as `brannoc-bare-window --probe bare-window --spawned MS PICTURE`, it shows PICTURE
// over the whole window for so many frames at 60 a second, then prints its figures as a probe does; as `--probe
// first-frame`, it ends once its first frame is shown.
#include <GLES3/gl3.h>
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string>

#include "support/ProcessCounts.h"

namespace {

using brannoc::FramePace;
using brannoc::monotonicMs;

constexpr int WIDTH = 1600;
constexpr int HEIGHT = 720;
/// A 3v3 draws about 2,030 frames, as many as the two runs of the bare window either side of it together.
constexpr int FRAMES = 1015;

GLuint compile(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint done = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &done);
    if (!done)
        throw std::runtime_error("the bare window's shader does not compile");
    return shader;
}

GLuint pictureProgram() {
    const GLuint program = glCreateProgram();
    glAttachShader(program, compile(GL_VERTEX_SHADER, R"(#version 300 es
        out vec2 place;
        void main() {
            place = vec2(gl_VertexID & 1, gl_VertexID >> 1);
            gl_Position = vec4(place.x * 2.0 - 1.0, 1.0 - place.y * 2.0, 0.0, 1.0);
        })"));
    glAttachShader(program, compile(GL_FRAGMENT_SHADER, R"(#version 300 es
        precision mediump float;
        uniform sampler2D picture;
        in vec2 place;
        out vec4 colour;
        void main() { colour = texture(picture, place); })"));
    glLinkProgram(program);
    return program;
}

GLuint loadPicture(const char* path) {
    SDL_Surface* loaded = IMG_Load(path);
    SDL_Surface* const rgba = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0) : nullptr;
    SDL_FreeSurface(loaded);
    if (!rgba)
        throw std::runtime_error(std::string("cannot read ") + path);
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, rgba->pitch / 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, rgba->w, rgba->h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba->pixels);
    SDL_FreeSurface(rgba);
    return texture;
}

void run(double spawnedMs, const char* picturePath, int frames) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(SDL_GetError());
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_Window* const window =
        SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, WIDTH, HEIGHT, SDL_WINDOW_OPENGL);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context)
        throw std::runtime_error(SDL_GetError());
    SDL_GL_SetSwapInterval(1);
    const GLuint program = pictureProgram();
    const GLuint picture = loadPicture(picturePath);
    GLuint vertices = 0;
    glGenVertexArrays(1, &vertices);

    const auto draw = [&] {
        for (SDL_Event event; SDL_PollEvent(&event);) {
        }
        glViewport(0, 0, WIDTH, HEIGHT);
        glClear(GL_COLOR_BUFFER_BIT);
        glUseProgram(program);
        glBindVertexArray(vertices);
        glBindTexture(GL_TEXTURE_2D, picture);
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        // Off screen, a swap waits for nothing, so the frame is finished as a screen would need it.
        SDL_GL_SwapWindow(window);
        glFinish();
    };
    draw();
    const double firstFrameMs = monotonicMs() - spawnedMs;

    // The frames are timed here, and what they cost is read from outside: each frame runs from its start to the next
    // frame's, the wait included.
    FramePace pace;
    const double fromMs = monotonicMs();
    pace.start();
    for (int frame = 0; frame < frames; ++frame) {
        draw();
        pace.wait();
    }
    const double toMs = monotonicMs();

    const std::string figures =
        std::string("{\"renderer\":\"") + reinterpret_cast<const char*>(glGetString(GL_RENDERER)) +
        "\",\"firstFrameS\":" + std::to_string(firstFrameMs / 1000) + ",\"frames\":" + std::to_string(frames) +
        ",\"late\":" + std::to_string(pace.late()) + ",\"frameSpans\":[[" + std::to_string(fromMs) + "," +
        std::to_string(toMs) + "," + std::to_string(frames) + "]]}";
    std::printf("\n%s%s\n", brannoc::FIGURES_MARK, figures.c_str());
    std::fflush(stdout);
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
}

}  // namespace

int main(int argc, char** argv) {
    const bool firstFrameOnly = argc > 2 && std::strcmp(argv[2], "first-frame") == 0;
    return brannoc::runProbe(
        argc, argv, firstFrameOnly ? "first-frame" : "bare-window", "PICTURE",
        [&](double spawnedMs, char** operands) { run(spawnedMs, operands[0], firstFrameOnly ? 0 : FRAMES); });
}
