#!/usr/bin/env python3
"""Draws figure files into a PNG contact sheet (one row per animation, poses sampled
across its duration) so poses can be checked without the game. Pure Python, no AA.

    python3 tools/figures/preview.py assets/figures/sword_soldier.json out.png [anim ...]
    python3 tools/figures/preview.py horse.json@javelin+horse_rider_javelin.json out.png Walk
"""

import json
import os
import math
import struct
import sys
import zlib


def parse_color(s):
    s = s.lstrip('#')
    r, g, b = int(s[0:2], 16), int(s[2:4], 16), int(s[4:6], 16)
    a = int(s[6:8], 16) / 255 if len(s) == 8 else 1.0
    return (r, g, b, a)


def mul(m, n):
    a, b, c, d, tx, ty = m
    e, f, g, h, ux, uy = n
    return (a * e + b * g, a * f + b * h, c * e + d * g, c * f + d * h, a * ux + b * uy + tx, c * ux + d * uy + ty)


def make(x, y, deg, sx, sy):
    r = math.radians(deg)
    cs, sn = math.cos(r), math.sin(r)
    return (cs * sx, -sn * sy, sn * sx, cs * sy, x, y)


def ap(m, p):
    return (m[0] * p[0] + m[1] * p[1] + m[4], m[2] * p[0] + m[3] * p[1] + m[5])


def timeline(keys, t, fields):
    if t <= keys[0]['time']:
        return [keys[0][f] for f in fields]
    for a, b in zip(keys, keys[1:]):
        if a['time'] <= t < b['time']:
            if a.get('curve') == 'stepped' or b['time'] == a['time']:
                return [a[f] for f in fields]
            u = (t - a['time']) / (b['time'] - a['time'])
            return [a[f] + (b[f] - a[f]) * u for f in fields]
    return [keys[-1][f] for f in fields]


def pose(doc, anim, t):
    """World matrices of every bone and the (attachment, tint) of every slot."""
    a = doc['animations'].get(anim, {}) if anim else {}
    bt = a.get('bones', {})
    world = {}
    for b in doc['bones']:
        x, y, r = b.get('x', 0), b.get('y', 0), b.get('rotation', 0)
        sx, sy = b.get('scaleX', 1), b.get('scaleY', 1)
        tl = bt.get(b['name'], {})
        if 'rotate' in tl:
            r += timeline(tl['rotate'], t, ['value'])[0]
        if 'translate' in tl:
            dx, dy = timeline(tl['translate'], t, ['x', 'y'])
            x += dx
            y += dy
        if 'scale' in tl:
            fx, fy = timeline(tl['scale'], t, ['x', 'y'])
            sx *= fx
            sy *= fy
        m = make(x, y, r, sx, sy)
        world[b['name']] = mul(world[b['parent']], m) if 'parent' in b else m
    st = a.get('slots', {})
    slots = []
    for s in doc['slots']:
        att = s.get('attachment')
        tint = parse_color(s.get('color', '#ffffffff'))
        tl = st.get(s['name'], {})
        if 'attachment' in tl:
            keys = tl['attachment']
            att = keys[0]['name']
            for k in keys:
                if k['time'] <= t:
                    att = k['name']
        if 'color' in tl:
            keys = [dict(k, c=parse_color(k['color'])) for k in tl['color']]
            for k in keys:
                k['r'], k['g'], k['b'], k['a'] = k['c']
            tint = tuple(timeline(keys, t, ['r', 'g', 'b', 'a']))
        slots.append((s, att, tint))
    return world, slots


def ellipse_pts(cx, cy, rx, ry, rot, n=24):
    out = []
    for i in range(n):
        u = 2 * math.pi * i / n
        x, y = rx * math.cos(u), ry * math.sin(u)
        r = math.radians(rot)
        out.append((cx + x * math.cos(r) - y * math.sin(r), cy + x * math.sin(r) + y * math.cos(r)))
    return out


def box_pts(sh):
    w, h, rad = sh['width'] / 2, sh['height'] / 2, min(sh.get('radius', 0), sh['width'] / 2, sh['height'] / 2)
    pts = []
    if rad <= 0:
        pts = [(-w, -h), (w, -h), (w, h), (-w, h)]
    else:
        for cx, cy, a0 in ((w - rad, -h + rad, -90), (w - rad, h - rad, 0), (-w + rad, h - rad, 90), (-w + rad, -h + rad, 180)):
            for i in range(5):
                u = math.radians(a0 + 22.5 * i)
                pts.append((cx + rad * math.cos(u), cy + rad * math.sin(u)))
    r = math.radians(sh.get('rotation', 0))
    return [(sh['x'] + x * math.cos(r) - y * math.sin(r), sh['y'] + x * math.sin(r) + y * math.cos(r)) for x, y in pts]


class Canvas:
    def __init__(self, w, h, bg=(236, 232, 220)):
        self.w, self.h = w, h
        self.px = bytearray(bytes(bg) * (w * h))

    def fill(self, pts, col):
        r, g, b, a = col
        if a <= 0.01 or len(pts) < 3:
            return
        ys = [p[1] for p in pts]
        y0, y1 = max(0, int(min(ys))), min(self.h - 1, int(max(ys)) + 1)
        n = len(pts)
        rgb = bytes((int(r), int(g), int(b)))
        for y in range(y0, y1 + 1):
            yc = y + 0.5
            xs = []
            for i in range(n):
                (xa, ya), (xb, yb) = pts[i], pts[(i + 1) % n]
                if (ya <= yc < yb) or (yb <= yc < ya):
                    xs.append(xa + (yc - ya) * (xb - xa) / (yb - ya))
            xs.sort()
            for i in range(0, len(xs) - 1, 2):
                xa, xb = max(0, int(xs[i] + 0.5)), min(self.w, int(xs[i + 1] + 0.5))
                if xb <= xa:
                    continue
                o = (y * self.w + xa) * 3
                if a >= 0.99:
                    self.px[o:o + (xb - xa) * 3] = rgb * (xb - xa)
                else:
                    for q in range(o, o + (xb - xa) * 3, 3):
                        for c in range(3):
                            self.px[q + c] = int(self.px[q + c] * (1 - a) + rgb[c] * a)

    def stroke(self, pts, width, col, closed):
        segs = list(zip(pts, pts[1:] + pts[:1])) if closed else list(zip(pts, pts[1:]))
        hw = max(width / 2, 0.6)
        for (xa, ya), (xb, yb) in segs:
            dx, dy = xb - xa, yb - ya
            ln = math.hypot(dx, dy) or 1
            nx, ny = -dy / ln * hw, dx / ln * hw
            self.fill([(xa + nx, ya + ny), (xb + nx, yb + ny), (xb - nx, yb - ny), (xa - nx, ya - ny)], col)
        for x, y in pts:
            self.fill(ellipse_pts(x, y, hw, hw, 0, 8), col)

    def save(self, path):
        raw = b''.join(b'\x00' + bytes(self.px[y * self.w * 3:(y + 1) * self.w * 3]) for y in range(self.h))
        def chunk(t, d):
            return struct.pack('>I', len(d)) + t + d + struct.pack('>I', zlib.crc32(t + d) & 0xffffffff)
        with open(path, 'wb') as f:
            f.write(b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', self.w, self.h, 8, 2, 0, 0, 0))
                    + chunk(b'IDAT', zlib.compress(raw, 6)) + chunk(b'IEND', b''))


def draw(canvas, doc, anim, t, ox, oy, ppu, skin='default'):
    world, slots = pose(doc, anim, t)
    skins = doc['skins']
    for s, att, tint in slots:
        if not att:
            continue
        shapes = skins.get(skin, {}).get(s['name'], {}).get(att)
        if shapes is None:
            shapes = skins['default'].get(s['name'], {}).get(att)
        if not shapes:
            continue
        m = world[s['bone']]

        def scr(p):
            if isinstance(p, dict):
                q = ap(world[p['bone']], (p.get('x', 0), p.get('y', 0)))
            else:
                q = ap(m, p)
            return (ox + q[0] * ppu, oy - q[1] * ppu)
        for sh in shapes:
            ty = sh['type']
            if ty == 'polygon':
                pts = sh['points']
            elif ty == 'circle':
                pts = ellipse_pts(sh['x'], sh['y'], sh['radius'], sh['radius'], 0)
            elif ty == 'ellipse':
                pts = ellipse_pts(sh['x'], sh['y'], sh['rx'], sh['ry'], sh.get('rotation', 0))
            elif ty == 'box':
                pts = box_pts(sh)
            else:
                pts = sh['points']
            sp = [scr(p) for p in pts]
            c = parse_color(sh['gradient']['colors'][0] if 'gradient' in sh else sh.get('color', '#ffffff'))
            col = (c[0] * tint[0] / 255, c[1] * tint[1] / 255, c[2] * tint[2] / 255, c[3] * tint[3])
            if ty == 'line':
                canvas.stroke(sp, sh['width'] * ppu, col, sh.get('closed', False))
                continue
            canvas.fill(sp, col)
            if 'outline' in sh:
                o = parse_color(sh['outline']['color'])
                canvas.stroke(sp, sh['outline']['width'] * ppu, (o[0], o[1], o[2], o[3] * tint[3]), True)


def main():
    path, out = sys.argv[1], sys.argv[2]
    args = sys.argv[3:]
    # several figures drawn together: a.json+b.json, each optionally with @skin
    docs = []
    for part in path.split('+'):
        name, _, skin = part.partition('@')
        docs.append((json.load(open(name)), skin or 'default'))
    doc = docs[0][0]
    anims = args or list(doc['animations'].keys())
    cols, ppu, cell = int(os.environ.get('FRAMES', 8)), int(os.environ.get('PPU', 60)), int(os.environ.get('CELL', 200))
    c = Canvas(cols * cell, len(anims) * cell)
    for row, name in enumerate(anims):
        d = doc['animations'][name].get('duration', 1)
        for col in range(cols):
            t = d * col / (cols - 1)
            ox, oy = col * cell + cell * 0.45, row * cell + cell * 0.92 + float(os.environ.get('LIFT', 0)) * ppu
            c.fill([(col * cell, oy), ((col + 1) * cell - 4, oy), ((col + 1) * cell - 4, oy + 2), (col * cell, oy + 2)], (150, 140, 120, 1))
            for dd, skin in docs:
                draw(c, dd, name, t, ox, oy, ppu, skin)
    c.save(out)
    print(out, 'rows:', ', '.join(anims))


if __name__ == '__main__':
    main()
