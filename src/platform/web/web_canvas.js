// The canvas 2D half of the web canvas: runs the frame's command buffer (web_commands.h) on
// the page's canvas and keeps the images (picture frames, surfaces, snapshots). Not part of
// the module: the page loads it (with web_text_images.js and web_layers.js, one script) only
// where it draws through canvas 2D, after setting tandrelModule to the module, whose fonts it
// takes (TF, web_fonts.js) and whose library functions call it as TC.

var TF = tandrelModule['tandrelFonts'];

var TC = {
  M: tandrelModule,
  screen: null, // the page's canvas element and its context
  screenCtx: null,
  ctx: null, // the context drawn into now: the screen or a surface
  targetW: 800, // room units of the current target
  targetH: 480,
  targetScale: 1,
  scale: 1, // device pixels per room unit of the screen
  roomW: 800,
  roomH: 480,
  blendOp: 'source-over',
  smooth: true,
  images: new Map(), // id -> array of frames: {canvas, scale}
  tints: new Map(), // "id:frame:tint" -> canvas
  colors: new Map(), // colour integer -> CSS string
  scratch: null, // for shaded shapes drawn at an opacity
  quad: null, // the bilinear blend of a four-colour rectangle
  frames: 0,
  lost: [], // ids of surfaces whose canvas lost its context, for C++ to take

  canvas(w, h) {
    const c = document.createElement('canvas');
    c.width = Math.max(1, w);
    c.height = Math.max(1, h);
    return c;
  },

  css(color) {
    let s = TC.colors.get(color);
    if (s === undefined) {
      s = 'rgb(' + (color & 255) + ',' + ((color >> 8) & 255) + ',' + ((color >> 16) & 255) + ')';
      if (TC.colors.size > 512) TC.colors.clear();
      TC.colors.set(color, s);
    }
    return s;
  },

  rgba(color, alpha) {
    return 'rgba(' + (color & 255) + ',' + ((color >> 8) & 255) + ',' + ((color >> 16) & 255) +
      ',' + alpha + ')';
  },

  // --- targets ------------------------------------------------------------------------
  useScreen() {
    if (!TC.screen) {
      TC.screen = TC.M['canvas'];
      TC.screenCtx = TC.screen.getContext('2d', {alpha: false});
    }
    TC.scale = TC.screen.width / TC.roomW;
    TC.select(TC.screenCtx, TC.roomW, TC.roomH, TC.scale, TC.screen.height / TC.roomH);
  },

  select(ctx, w, h, sx, sy) {
    TC.ctx = ctx;
    TC.pen = null; // the context whose stroke style the last line set
    TC.targetW = w;
    TC.targetH = h;
    TC.targetScale = sx;
    TC.targetScaleY = sy;
    ctx.setTransform(sx, 0, 0, sy, 0, 0);
    ctx.globalCompositeOperation = TC.blendOp;
    ctx.imageSmoothingEnabled = TC.smooth;
    ctx.globalAlpha = 1;
  },

  frame(id, f) {
    const list = TC.images.get(id);
    return list ? list[f] : undefined;
  },

  // A picture frame multiplied by a tint colour; white draws the frame as it is.
  tinted(id, f, img, tint) {
    if (tint === 0xffffff) return img.canvas;
    const dynamic = id >= 1000000;
    const key = id + ':' + f + ':' + tint;
    const kept = dynamic ? undefined : TC.tints.get(key);
    if (kept) return kept.canvas;
    const src = img.canvas;
    const t = TC.canvas(src.width, src.height);
    const c = t.getContext('2d');
    c.drawImage(src, 0, 0);
    c.globalCompositeOperation = 'multiply';
    c.fillStyle = TC.css(tint);
    c.fillRect(0, 0, t.width, t.height);
    c.globalCompositeOperation = 'destination-in';
    c.drawImage(src, 0, 0);
    if (!dynamic) {
      if (TC.tints.size > 256) TC.tints.clear();
      const entry = {canvas: t};
      TC.tints.set(key, entry);
      TC.settle(entry);
    }
    return t;
  },

  // drawImage with a destination that may be mirrored: canvas 2D normalises a negative width
  // or height instead of flipping, so a mirror goes through the transform.
  blit(c, src, sx, sy, sw, sh, dx, dy, dw, dh) {
    if (dw >= 0 && dh >= 0) {
      c.drawImage(src, sx, sy, sw, sh, dx, dy, dw, dh);
      return;
    }
    c.save();
    c.translate(dx, dy);
    c.scale(dw < 0 ? -1 : 1, dh < 0 ? -1 : 1);
    c.drawImage(src, sx, sy, sw, sh, 0, 0, Math.abs(dw), Math.abs(dh));
    c.restore();
  },

  // --- shapes -------------------------------------------------------------------------
  rect(c, x1, y1, x2, y2, c1, c2, c3, c4, outline) {
    const w = x2 - x1, h = y2 - y1;
    if (outline && w > 1 && h > 1) {
      if (c1 === c2 && c2 === c3 && c3 === c4) {
        c.strokeStyle = TC.css(c1);
        c.lineWidth = 1;
        TC.pen = null;
        c.strokeRect(x1 + 0.5, y1 + 0.5, w - 1, h - 1);
      } else {
        // Each edge runs between its two corner colours.
        TC.edge(c, x1, y1, w, 1, c1, c2, true);
        TC.edge(c, x1, y2 - 1, w, 1, c4, c3, true);
        TC.edge(c, x1, y1 + 1, 1, h - 2, c1, c4, false);
        TC.edge(c, x2 - 1, y1 + 1, 1, h - 2, c2, c3, false);
      }
      return;
    }
    if (c1 === c2 && c2 === c3 && c3 === c4) {
      c.fillStyle = TC.css(c1);
    } else if (c1 === c2 && c3 === c4) {
      c.fillStyle = TC.linear(c, 0, y1, 0, y2, c1, c4);
    } else if (c1 === c4 && c2 === c3) {
      c.fillStyle = TC.linear(c, x1, 0, x2, 0, c1, c2);
    } else {
      // Four colours: a small image of the bilinear blend of the corners, stretched from its
      // first to its last pixel centre. (A 2 x 2 image would do in exact arithmetic, but the
      // browser's coarse sub-pixel steps show as blocks.)
      const n = 16;
      if (!TC.quad) {
        TC.quad = TC.canvas(n, n);
        TC.quadCtx = TC.quad.getContext('2d');
        TC.quadData = TC.quadCtx.createImageData(n, n);
      }
      const d = TC.quadData.data;
      for (let y = 0; y < n; y++) {
        const v = y / (n - 1);
        for (let x = 0; x < n; x++) {
          const u = x / (n - 1);
          const k = (y * n + x) * 4;
          for (let ch = 0, shift = 0; ch < 3; ch++, shift += 8) {
            const top = ((c1 >> shift) & 255) * (1 - u) + ((c2 >> shift) & 255) * u;
            const bottom = ((c4 >> shift) & 255) * (1 - u) + ((c3 >> shift) & 255) * u;
            d[k + ch] = top * (1 - v) + bottom * v;
          }
          d[k + 3] = 255;
        }
      }
      TC.quadCtx.putImageData(TC.quadData, 0, 0);
      const smooth = c.imageSmoothingEnabled;
      c.imageSmoothingEnabled = true;
      c.drawImage(TC.quad, 0.5, 0.5, n - 1, n - 1, x1, y1, w, h);
      c.imageSmoothingEnabled = smooth;
      return;
    }
    c.fillRect(x1, y1, w, h);
  },

  edge(c, x, y, w, h, from, to, horizontal) {
    if (w <= 0 || h <= 0) return;
    if (from === to) {
      c.fillStyle = TC.css(from);
    } else {
      c.fillStyle = horizontal ? TC.linear(c, x, 0, x + w, 0, from, to) :
        TC.linear(c, 0, y, 0, y + h, from, to);
    }
    c.fillRect(x, y, w, h);
  },

  // The outline of a rounded rectangle as a polygon; each corner takes a quarter of the
  // circle precision in segments (as the desktop canvas does).
  roundPoints(l, t, r, b, rx, ry, precision) {
    if (rx <= 0 || ry <= 0) return [l, t, r, t, r, b, l, b];
    const segs = Math.max(1, Math.floor(precision / 4));
    const cx = [l + rx, r - rx, r - rx, l + rx], cy = [t + ry, t + ry, b - ry, b - ry];
    const pts = [];
    for (let k = 0; k < 4; k++) {
      const start = (k + 2) * Math.PI / 2;
      for (let i = 0; i <= segs; i++) {
        const th = start + (Math.PI / 2) * i / segs;
        pts.push(cx[k] + rx * Math.cos(th), cy[k] + ry * Math.sin(th));
      }
    }
    return pts;
  },

  ellipsePoints(cx, cy, rx, ry, precision) {
    const pts = [];
    for (let i = 0; i < precision; i++) {
      const th = 2 * Math.PI * i / precision;
      pts.push(cx + rx * Math.cos(th), cy + ry * Math.sin(th));
    }
    return pts;
  },

  path(c, pts) {
    c.beginPath();
    c.moveTo(pts[0], pts[1]);
    for (let i = 2; i < pts.length; i += 2) c.lineTo(pts[i], pts[i + 1]);
    c.closePath();
  },

  // Shading from the centre to the edge along every ray, as a fan of triangles each filled
  // with the linear gradient from the centre to its edge. Neighbouring triangles agree on
  // their shared ray, so each is widened under a clip to hide the seams: its sides move out
  // by the same width all along, at the centre too, and its tip moves back past the centre.
  // Two antialiased edges meeting on a ray let the colour beneath show through (a quarter
  // of it where each covers half a pixel); widening that shrank to nothing at the centre left
  // the thin triangles of the rounded corners meeting edge to edge near it: a faint X along
  // the diagonals. Within the width the two gradients differ by a fraction of a level.
  fan(c, pts, centre, edge) {
    const n = pts.length / 2;
    let minX = Infinity, maxX = -Infinity, minY = Infinity, maxY = -Infinity;
    for (let i = 0; i < n; i++) {
      minX = Math.min(minX, pts[2 * i]); maxX = Math.max(maxX, pts[2 * i]);
      minY = Math.min(minY, pts[2 * i + 1]); maxY = Math.max(maxY, pts[2 * i + 1]);
    }
    const mx = (minX + maxX) / 2, my = (minY + maxY) / 2;
    const grow = 1.5;
    // The unit normal of the side from the centre to (x, y), pointing away from (ox, oy).
    const away = (x, y, ox, oy) => {
      const len = Math.hypot(x - mx, y - my);
      let nx = -(y - my) / len, ny = (x - mx) / len;
      if (nx * (ox - mx) + ny * (oy - my) > 0) {
        nx = -nx;
        ny = -ny;
      }
      return [nx, ny];
    };
    c.save();
    TC.path(c, pts);
    c.fillStyle = TC.css(edge);
    c.fill();
    c.clip();
    for (let i = 0; i < n; i++) {
      const x1 = pts[2 * i], y1 = pts[2 * i + 1];
      const j = (i + 1) % n;
      const x2 = pts[2 * j], y2 = pts[2 * j + 1];
      const dx = x2 - x1, dy = y2 - y1, len2 = dx * dx + dy * dy;
      if (len2 < 1e-12) continue;
      const u = ((mx - x1) * dx + (my - y1) * dy) / len2;
      const fx = x1 + u * dx, fy = y1 + u * dy;
      const reach = Math.hypot(fx - mx, fy - my);
      if (reach < 1e-6 || Math.hypot(x1 - mx, y1 - my) < 1e-6 ||
        Math.hypot(x2 - mx, y2 - my) < 1e-6) continue;
      c.fillStyle = TC.linear(c, mx, my, fx, fy, centre, edge);
      const [ax, ay] = away(x1, y1, x2, y2), [bx, by] = away(x2, y2, x1, y1);
      c.beginPath();
      c.moveTo(mx - (fx - mx) / reach * grow, my - (fy - my) / reach * grow);
      c.lineTo(mx + ax * grow, my + ay * grow);
      c.lineTo(x1 + (x1 - mx) * 0.02 + ax * grow, y1 + (y1 - my) * 0.02 + ay * grow);
      c.lineTo(x2 + (x2 - mx) * 0.02 + bx * grow, y2 + (y2 - my) * 0.02 + by * grow);
      c.lineTo(mx + bx * grow, my + by * grow);
      c.closePath();
      c.fill();
    }
    c.restore();
  },

  // Draws a shaded shape at an opacity or additively: full strength into the scratch
  // canvas first, so the fan's overlaps never show, then onto the target.
  shaded(draw, l, t, r, b, alpha) {
    const c = TC.ctx;
    if (alpha >= 1 && TC.blendOp === 'source-over') {
      draw(c);
      return;
    }
    const s = TC.targetScale;
    const x0 = Math.floor(l) - 1, y0 = Math.floor(t) - 1;
    const w = Math.ceil(r) + 1 - x0, h = Math.ceil(b) + 1 - y0;
    const pw = Math.ceil(w * s), ph = Math.ceil(h * s);
    if (!TC.scratch) TC.scratch = TC.canvas(pw, ph);
    const sc = TC.scratch;
    if (sc.width < pw || sc.height < ph) {
      sc.width = Math.max(sc.width, pw);
      sc.height = Math.max(sc.height, ph);
    }
    const g = sc.getContext('2d');
    g.setTransform(1, 0, 0, 1, 0, 0);
    g.clearRect(0, 0, pw, ph);
    g.setTransform(s, 0, 0, s, -x0 * s, -y0 * s);
    draw(g);
    c.globalAlpha = alpha;
    c.drawImage(sc, 0, 0, pw, ph, x0, y0, pw / s, ph / s);
  },

  // --- the command loop ---------------------------------------------------------------
  run(p, count, textPtr, textLen, roomW, roomH) {
    TC.roomW = roomW;
    TC.roomH = roomH;
    TC.useScreen();
    const lines = textLen > 0 ?
      TC.M['tandrelString'](textPtr, textLen).split('\0') : [];
    let line = 0;
    const H = TC.M['HEAPF64'];
    let i = p >> 3;
    const end = i + count;
    while (i < end) {
      const op = H[i];
      const c = TC.ctx;
      switch (op) {
        case 1: { // clear: colour, alpha
          if (TC.covers(H, i + 3)) { // a layer that hides it is next
            i += 3;
            break;
          }
          c.globalCompositeOperation = 'copy';
          c.globalAlpha = 1;
          c.fillStyle = TC.rgba(H[i + 1], H[i + 2]);
          c.fillRect(0, 0, TC.targetW, TC.targetH);
          c.globalCompositeOperation = TC.blendOp;
          i += 3;
          break;
        }
        case 2: { // line: x1, y1, x2, y2, width, colour, alpha
          c.globalAlpha = H[i + 7];
          // A vine is dozens of lines of one pen: its style is set once.
          if (TC.pen !== c || TC.penColour !== H[i + 6] || TC.penWidth !== H[i + 5]) {
            c.strokeStyle = TC.css(H[i + 6]);
            c.lineWidth = H[i + 5];
            c.lineCap = 'butt';
            TC.pen = c;
            TC.penColour = H[i + 6];
            TC.penWidth = H[i + 5];
          }
          c.beginPath();
          c.moveTo(H[i + 1], H[i + 2]);
          c.lineTo(H[i + 3], H[i + 4]);
          c.stroke();
          i += 8;
          break;
        }
        case 3: { // rect: x1, y1, x2, y2, c1, c2, c3, c4, outline, alpha
          c.globalAlpha = H[i + 10];
          TC.rect(c, H[i + 1], H[i + 2], H[i + 3], H[i + 4], H[i + 5], H[i + 6], H[i + 7],
            H[i + 8], H[i + 9] !== 0);
          i += 11;
          break;
        }
        case 4: { // roundRect: l, t, r, b, rx, ry, centre, edge, outline, alpha, precision
          const l = H[i + 1], t = H[i + 2], r = H[i + 3], b = H[i + 4];
          const rx = H[i + 5], ry = H[i + 6], centre = H[i + 7], edge = H[i + 8];
          const alpha = H[i + 10], prec = H[i + 11];
          c.globalAlpha = alpha;
          if (H[i + 9] !== 0 && r - l > 1 && b - t > 1) {
            TC.path(c, TC.roundPoints(l + 0.5, t + 0.5, r - 0.5, b - 0.5, Math.max(rx - 0.5, 0),
              Math.max(ry - 0.5, 0), prec));
            c.strokeStyle = TC.css(edge);
            c.lineWidth = 1;
            TC.pen = null;
            c.stroke();
          } else {
            const pts = TC.roundPoints(l, t, r, b, rx, ry, prec);
            if (centre === edge) {
              TC.path(c, pts);
              c.fillStyle = TC.css(centre);
              c.fill();
            } else {
              TC.shaded((g) => TC.fan(g, pts, centre, edge), l, t, r, b, alpha);
            }
          }
          i += 12;
          break;
        }
        case 5: { // ellipse: x1, y1, x2, y2, centre, edge, outline, alpha, precision
          const x1 = H[i + 1], y1 = H[i + 2], x2 = H[i + 3], y2 = H[i + 4];
          const centre = H[i + 5], edge = H[i + 6], outline = H[i + 7] !== 0;
          const cx = (x1 + x2) / 2, cy = (y1 + y2) / 2;
          let rx = Math.abs(x2 - x1) / 2, ry = Math.abs(y2 - y1) / 2;
          if (outline) {
            rx -= 0.5;
            ry -= 0.5;
          }
          c.globalAlpha = H[i + 8];
          TC.path(c, TC.ellipsePoints(cx, cy, rx, ry, H[i + 9]));
          if (outline) {
            c.strokeStyle = TC.css(edge);
            c.lineWidth = 1;
            TC.pen = null;
            c.stroke();
          } else if (centre === edge) {
            c.fillStyle = TC.css(centre);
            c.fill();
          } else {
            // A unit radial gradient stretched onto the ellipse; the path keeps its place.
            c.save();
            c.translate(cx, cy);
            c.scale(rx, ry);
            c.fillStyle = TC.radial(c, centre, edge);
            c.fill();
            c.restore();
          }
          i += 10;
          break;
        }
        case 6: { // image: id, frame, x, y, xs, ys, angle, tint, alpha, xo, yo, w, h
          const id = H[i + 1], f = H[i + 2];
          const img = TC.frame(id, f);
          if (img) {
            const src = TC.tinted(id, f, img, H[i + 8]);
            const x = H[i + 3], y = H[i + 4], xs = H[i + 5], ys = H[i + 6], angle = H[i + 7];
            c.globalAlpha = H[i + 9];
            if (angle === 0) {
              c.drawImage(src, x - H[i + 10] * xs, y - H[i + 11] * ys, H[i + 12] * xs,
                H[i + 13] * ys);
            } else {
              c.save();
              c.translate(x, y);
              c.rotate(-angle * Math.PI / 180);
              c.scale(xs, ys);
              c.drawImage(src, -H[i + 10], -H[i + 11], H[i + 12], H[i + 13]);
              c.restore();
            }
          }
          i += 14;
          break;
        }
        case 7: { // imageStretched: id, frame, x, y, w, h, tint, alpha
          const id = H[i + 1], f = H[i + 2];
          const img = TC.frame(id, f);
          if (img) {
            c.globalAlpha = H[i + 8];
            const src = TC.tinted(id, f, img, H[i + 7]);
            TC.blit(c, src, 0, 0, src.width, src.height, H[i + 3], H[i + 4], H[i + 5], H[i + 6]);
          }
          i += 9;
          break;
        }
        case 8: { // imagePart: id, frame, left, top, w, h, x, y, xs, ys, tint, alpha
          const id = H[i + 1], f = H[i + 2];
          const img = TC.frame(id, f);
          if (img) {
            const k = img.scale, w = H[i + 5], h = H[i + 6];
            c.globalAlpha = H[i + 12];
            TC.blit(c, TC.tinted(id, f, img, H[i + 11]), H[i + 3] * k, H[i + 4] * k, w * k, h * k,
              H[i + 7], H[i + 8], w * H[i + 9], h * H[i + 10]);
          }
          i += 13;
          break;
        }
        case 9: { // text: x, y, font, halign, valign, xs, ys, angle, colour, alpha, lines
          const font = H[i + 3], valign = H[i + 5], n = H[i + 11];
          const m = TF.metricsOf(font);
          const total = m.height * n;
          const top = valign === 1 ? -total / 2 : valign === 2 ? -total : 0;
          c.save();
          c.translate(H[i + 1], H[i + 2]);
          if (H[i + 8] !== 0) c.rotate(-H[i + 8] * Math.PI / 180);
          c.scale(H[i + 6], H[i + 7]);
          c.font = TF.fonts[font];
          c.textAlign = H[i + 4] === 1 ? 'center' : H[i + 4] === 2 ? 'right' : 'left';
          c.textBaseline = 'alphabetic';
          c.fillStyle = TC.css(H[i + 9]);
          c.globalAlpha = H[i + 10];
          for (let k = 0; k < n; k++) {
            const s = lines[line + k];
            if (s) c.fillText(s, 0, top + m.height * k + m.ascent);
          }
          c.restore();
          line += n;
          i += 12;
          break;
        }
        case 17: // decorated text (web_text_images.js)
          TC.decoratedText(c, H, i, lines, line);
          line += H[i + 10];
          i += 14;
          break;
        case 18: // tiled image (web_layers.js)
          TC.tiled(c, H, i);
          i += 7;
          break;
        case 10: // blend
          TC.blendOp = H[i + 1] === 1 ? 'lighter' : 'source-over';
          c.globalCompositeOperation = TC.blendOp;
          i += 2;
          break;
        case 11: // texture filtering
          TC.smooth = H[i + 1] !== 0;
          c.imageSmoothingEnabled = TC.smooth;
          i += 2;
          break;
        case 12: { // createSurface: id, w, h
          const s = TC.scale, w = H[i + 2], h = H[i + 3], id = H[i + 1];
          const sc = TC.canvas(Math.round(w * s), Math.round(h * s));
          sc.addEventListener('contextlost', () => TC.loseSurface(id));
          TC.images.set(id, [{canvas: sc, scale: s, w: w, h: h}]);
          i += 4;
          break;
        }
        case 13: { // setTarget: id
          const img = TC.frame(H[i + 1], 0);
          const sctx = img && img.canvas.getContext('2d');
          if (!sctx) {
            if (img) TC.loseSurface(H[i + 1]);
            TC.select(TC.canvas(1, 1).getContext('2d'), 1, 1, 1, 1);
          } else {
            TC.select(sctx, img.w, img.h, img.canvas.width / img.w,
              img.canvas.height / img.h);
          }
          i += 2;
          break;
        }
        case 14: // resetTarget
          TC.useScreen();
          i += 1;
          break;
        case 15: { // snapshot: id
          const scr = TC.screen;
          const copy = TC.canvas(scr.width, scr.height);
          copy.getContext('2d').drawImage(scr, 0, 0);
          TC.images.set(H[i + 1], [{canvas: copy, scale: scr.width / TC.roomW, w: TC.roomW,
            h: TC.roomH}]);
          i += 2;
          break;
        }
        case 16: // free: id
          if (TC.images.get(H[i + 1]) && TC.ctx !== TC.screenCtx &&
              TC.ctx.canvas === TC.images.get(H[i + 1])[0].canvas) {
            TC.useScreen();
          }
          TC.images.delete(H[i + 1]);
          i += 2;
          break;
        default:
          i = end; // an unknown command: the rest of the buffer cannot be read
      }
    }
    TC.frames++;
  },

  // A surface the browser could not make or dropped: drawing into it goes to nowhere until
  // its owner, told through tandrel_js_lost_surface, makes a new one.
  loseSurface(id) {
    TC.images.delete(id);
    TC.lost.push(id);
  },

  // --- calls from C++ ---------------------------------------------------------------------
  // A picture frame arrives once, as straight-alpha RGBA bytes in linear memory.
  upload(id, f, p, w, h, opaque) {
    const c = TC.canvas(w, h);
    const data = new ImageData(new Uint8ClampedArray(TC.M['HEAPU8'].subarray(p, p + w * h * 4)), w, h);
    c.getContext('2d').putImageData(data, 0, 0);
    let list = TC.images.get(id);
    if (!list) TC.images.set(id, list = []);
    const entry = list[f] = {canvas: c, scale: 1, w: w, h: h, opaque: opaque};
    TC.settle(entry);
  },

  // A picture frame the page made from a worker's pixels.
  put(id, f, image, w, h, opaque) {
    let list = TC.images.get(id);
    if (!list) TC.images.set(id, list = []);
    list[f] = {canvas: image, scale: 1, w: w, h: h, opaque: opaque};
  },

  // A canvas drawn from costs a snapshot at every draw; an ImageBitmap of it, made once,
  // does not. The canvas serves until the bitmap is ready.
  settle(entry) {
    if (typeof createImageBitmap !== 'function') return;
    createImageBitmap(entry.canvas).then((b) => {
      entry.canvas = b;
    }, () => {});
  },
};

TC.M['tandrelPutFrame'] = (id, f, image, w, h, opaque) => TC.put(id, f, image, w, h, opaque);
