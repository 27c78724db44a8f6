// Draws the app icons for the web app manifest from the game's own pictures: the splash logo
// (or the toy), centred on the jungle green, as PNG files. Run under node at build time:
//   node tandrel_icons.js OUTPUT_FOLDER

#include <emscripten.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "assets/assets.h"
#include "tandrel/runtime/picture.h"

namespace {

// Writes RGBA rows as a PNG with node's zlib; false when the file cannot be written. The body
// is JavaScript, which the formatter would break.
// clang-format off
EM_JS(int, write_png, (const char* path, const std::uint8_t* rgba, int w, int h), {
    const fs = require('fs');
    const zlib = require('zlib');
    // Each row takes the PNG filter that leaves the smallest residuals, as encoders do.
    const stride = w * 4;
    const px = HEAPU8.subarray(rgba, rgba + stride * h);
    const raw = Buffer.alloc((stride + 1) * h);
    const paeth = (a, b, c) => {
        const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
        return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
    };
    const row = Buffer.alloc(stride);
    for (let y = 0; y < h; y++) {
        let bestCost = Infinity;
        for (let f = 0; f < 5; f++) {
            let cost = 0;
            for (let i = 0; i < stride; i++) {
                const x = px[y * stride + i];
                const a = i >= 4 ? px[y * stride + i - 4] : 0;
                const b = y > 0 ? px[(y - 1) * stride + i] : 0;
                const c = i >= 4 && y > 0 ? px[(y - 1) * stride + i - 4] : 0;
                const pred = f === 0 ? 0 : f === 1 ? a : f === 2 ? b : f === 3 ? (a + b) >> 1 : paeth(a, b, c);
                const v = (x - pred) & 255;
                row[i] = v;
                cost += v < 128 ? v : 256 - v;
            }
            if (cost < bestCost) {
                bestCost = cost;
                raw[y * (stride + 1)] = f;
                row.copy(raw, y * (stride + 1) + 1);
            }
        }
    }
    const table = [];
    for (let n = 0; n < 256; n++) {
        let c = n;
        for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
        table[n] = c >>> 0;
    }
    const crc = (buf) => {
        let c = 0xffffffff;
        for (const b of buf) c = table[(c ^ b) & 255] ^ (c >>> 8);
        return (c ^ 0xffffffff) >>> 0;
    };
    const chunk = (type, data) => {
        const len = Buffer.alloc(4);
        len.writeUInt32BE(data.length);
        const body = Buffer.concat([Buffer.from(type, 'latin1'), data]);
        const sum = Buffer.alloc(4);
        sum.writeUInt32BE(crc(body));
        return Buffer.concat([len, body, sum]);
    };
    const header = Buffer.alloc(13);
    header.writeUInt32BE(w, 0);
    header.writeUInt32BE(h, 4);
    header[8] = 8;  // bits per channel
    header[9] = 6;  // RGBA
    const png = Buffer.concat([
        Buffer.from([137, 80, 78, 71, 13, 10, 26, 10]), chunk('IHDR', header),
        chunk('IDAT', zlib.deflateSync(raw, {level: 9})), chunk('IEND', Buffer.alloc(0))
    ]);
    try {
        fs.writeFileSync(UTF8ToString(path), png);
        return 1;
    } catch (e) {
        return 0;
    }
});
// clang-format on

struct Premul {
    double a = 0, r = 0, g = 0, b = 0;
};

Premul pixelAt(const tandrel::Picture& p, int x, int y) {
    x = std::clamp(x, 0, p.width - 1);
    y = std::clamp(y, 0, p.height - 1);
    const std::uint32_t v = p.frames[0][static_cast<std::size_t>(y * p.width + x)];
    return {(v >> 24) / 255.0, ((v >> 16) & 255) / 255.0, ((v >> 8) & 255) / 255.0,
            (v & 255) / 255.0};
}

// Bilinear sample of a premultiplied picture; outside it is transparent.
Premul sample(const tandrel::Picture& p, double u, double v) {
    if (u < -0.5 || v < -0.5 || u > p.width - 0.5 || v > p.height - 0.5) return {};
    const int x0 = static_cast<int>(std::floor(u)), y0 = static_cast<int>(std::floor(v));
    const double fx = u - x0, fy = v - y0;
    Premul out;
    for (int k = 0; k < 4; ++k) {
        const int dx = k & 1, dy = k >> 1;
        const double wgt = (dx ? fx : 1 - fx) * (dy ? fy : 1 - fy);
        const Premul s = pixelAt(p, x0 + dx, y0 + dy);
        out.a += s.a * wgt;
        out.r += s.r * wgt;
        out.g += s.g * wgt;
        out.b += s.b * wgt;
    }
    return out;
}

// The art (or, before there is any, nothing) over a square of jungle green, filling `fill` of
// the square: a maskable icon keeps its subject in the middle 80 %.
std::vector<std::uint8_t> drawIcon(const tandrel::Picture* art, int size, double fill) {
    const double bg[3] = {0x1f / 255.0, 0x6b / 255.0, 0x3a / 255.0};
    std::vector<std::uint8_t> out(static_cast<std::size_t>(size) * size * 4);
    const double scale = art ? fill * size / std::max(art->width, art->height) : 1;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            Premul s;
            if (art) {
                const double u = (x + 0.5 - size / 2.0) / scale + art->width / 2.0 - 0.5;
                const double v = (y + 0.5 - size / 2.0) / scale + art->height / 2.0 - 0.5;
                s = sample(*art, u, v);
            }
            std::uint8_t* o = &out[(static_cast<std::size_t>(y) * size + x) * 4];
            for (int c = 0; c < 3; ++c) {
                const double fg = c == 0 ? s.r : c == 1 ? s.g : s.b;
                o[c] = static_cast<std::uint8_t>(std::lround(255 * (fg + bg[c] * (1 - s.a))));
            }
            o[3] = 255;
        }
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: tandrel_icons OUTPUT_FOLDER\n");
        return 2;
    }
    tandrel::PictureBank bank;
    tandrel::addPictures(bank);
    const tandrel::Picture* art = bank.find(bank.idOf("splash_logo"));
    if (!art) art = bank.find(bank.idOf("toy"));
    for (int id = 0; !art && id < bank.count(); ++id) {
        const tandrel::Picture* p = bank.find(id);
        if (p && !p->frames.empty() && p->width > 0 && p->height > 0) art = p;
    }
    if (art && (art->frames.empty() ||
                art->frames[0].size() != static_cast<std::size_t>(art->width) * art->height))
        art = nullptr;
    const std::string dir = argv[1];
    const struct {
        const char* name;
        int size;
    } icons[] = {{"icon-48.png", 48},
                 {"icon-192.png", 192},
                 {"icon-512.png", 512},
                 {"apple-touch-icon.png", 180}};
    for (const auto& icon : icons) {
        const std::vector<std::uint8_t> rgba = drawIcon(art, icon.size, 0.8);
        const std::string path = dir + "/" + icon.name;
        if (!write_png(path.c_str(), rgba.data(), icon.size, icon.size)) {
            std::fprintf(stderr, "error: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
