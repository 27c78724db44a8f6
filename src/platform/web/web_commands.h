#pragma once
// The drawing commands the web canvas writes into linear memory and the page's canvas 2D
// executor (web_canvas.js) reads once per frame. Each command is its opcode followed by its
// arguments, all doubles; the numbers and argument orders here and in web_canvas.js must agree.

namespace tandrel::web {

enum Command : int {
    cmdClear = 1,      // colour, alpha
    cmdLine = 2,       // x1, y1, x2, y2, width, colour, alpha
    cmdRect = 3,       // x1, y1, x2, y2, c1, c2, c3, c4, outline, alpha
    cmdRoundRect = 4,  // left, top, right, bottom, rx, ry, centre, edge, outline, alpha, precision
    cmdEllipse = 5,    // x1, y1, x2, y2, centre, edge, outline, alpha, precision
    cmdImage = 6,  // id, frame, x, y, xscale, yscale, angle, tint, alpha, xorigin, yorigin, w, h
    cmdImageStretched = 7,  // id, frame, x, y, w, h, tint, alpha
    cmdImagePart = 8,       // id, frame, left, top, w, h, x, y, xscale, yscale, tint, alpha
    cmdText = 9,     // x, y, font, halign, valign, xscale, yscale, angle, colour, alpha, lines
    cmdBlend = 10,   // 0 normal, 1 additive
    cmdSmooth = 11,  // 0 nearest, 1 filtered
    cmdCreateSurface = 12,  // id, w, h
    cmdSetTarget = 13,      // id
    cmdResetTarget = 14,    //
    cmdSnapshot = 15,       // id
    cmdFree = 16,           // id
    // A text with its outline and shadow, kept by the page as an image:
    // x, y, font, halign, valign, xscale, yscale, colour, alpha, lines, outline colour,
    // outlines, shadows
    cmdDecoratedText = 17,
    // A background layer's tiles from one strip of two: id, frame, left, top, tiles, alpha
    cmdTiledImage = 18,
};

}  // namespace tandrel::web
