// Prints how light a PNG picture is: the mean over its pixels of (r + g + b) / 3, from 0
// (black) to 255 (white), with one decimal; with a rectangle, over the pixels inside it
// only. Exits with 1 and a message when the file is not a picture, and with 2 when the
// rectangle is not whole numbers lying inside the picture.
//   kestrova-picture-light PICTURE [X Y WIDTH HEIGHT]
#include <stb/stb_image.h>

#include <cstdio>
#include <cstdlib>

namespace {

bool readCount(const char* text, long& value) {
    char* end = nullptr;
    value = std::strtol(text, &end, 10);
    return end != text && *end == '\0' && value >= 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 && argc != 6) {
        std::fprintf(stderr, "usage: kestrova-picture-light PICTURE [X Y WIDTH HEIGHT]\n");
        return 2;
    }
    long box[4] = {0, 0, 0, 0};
    if (argc == 6)
        for (int i = 0; i < 4; ++i)
            if (!readCount(argv[2 + i], box[i])) {
                std::fprintf(stderr, "kestrova-picture-light: %s is not a whole number of pixels\n",
                             argv[2 + i]);
                return 2;
            }
    int width = 0, height = 0, channels = 0;
    stbi_uc* pixels = stbi_load(argv[1], &width, &height, &channels, 3);
    if (!pixels) {
        const char* reason = stbi_failure_reason();
        std::fprintf(stderr, "%s: %s\n", argv[1], reason ? reason : "not a picture");
        return 1;
    }
    if (argc == 2) {
        box[2] = width;
        box[3] = height;
    } else if (box[2] == 0 || box[3] == 0 || box[0] + box[2] > width || box[1] + box[3] > height) {
        std::fprintf(stderr, "%s: the rectangle %ld %ld %ld %ld does not lie inside its %d x %d pixels\n",
                     argv[1], box[0], box[1], box[2], box[3], width, height);
        stbi_image_free(pixels);
        return 2;
    }
    double sum = 0;
    for (long y = box[1]; y < box[1] + box[3]; ++y) {
        const stbi_uc* row = pixels + (static_cast<size_t>(y) * static_cast<size_t>(width) + box[0]) * 3;
        for (long i = 0; i < box[2] * 3; ++i) sum += row[i];
    }
    stbi_image_free(pixels);
    const double count = static_cast<double>(box[2]) * static_cast<double>(box[3]);
    std::printf("%.1f\n", count > 0 ? sum / (3.0 * count) : 0.0);
    return 0;
}
