"""Weapons, helmets and other gear, drawn in figure space at the setup pose around a
hand or the head of a rig (see humanoid.Dims for where those are)."""

import math

from figlib import arc_points, circle, ellipse, hexc, limb, poly, rect, shade

STEEL = hexc('#c9d0d6')
STEEL_DARK = hexc('#8e979f')
WOOD = hexc('#8a5a32')
WOOD_DARK = hexc('#5e3c20')
GOLD = hexc('#d9b44a')
LEATHER = hexc('#6b4426')


def hand_at(d, side='front'):
    x = d.arm_x if side == 'front' else -d.arm_x
    return (x, d.wrist - 1.2 * d.g)


def along(p, deg, dist):
    a = math.radians(deg)
    return (p[0] + dist * math.cos(a), p[1] + dist * math.sin(a))


def sword(h, deg=0.0, length=34, blade=STEEL, hilt=GOLD, grip=LEATHER):
    """A straight sword held in the fist at h, blade pointing along deg."""
    g0, g1 = along(h, deg, -4.5), along(h, deg, 3.5)
    tip = along(h, deg, 5 + length)
    b0 = along(h, deg, 4.5)
    n = (math.cos(math.radians(deg + 90)), math.sin(math.radians(deg + 90)))
    w = 2.2
    base = along(tip, deg, -5)
    blade_pts = [(b0[0] + n[0] * w, b0[1] + n[1] * w), (base[0] + n[0] * w, base[1] + n[1] * w), tip,
                 (base[0] - n[0] * w, base[1] - n[1] * w), (b0[0] - n[0] * w, b0[1] - n[1] * w)]
    guard = along(h, deg, 4.2)
    return [limb(g0, g1, 2.8, grip),
            poly(blade_pts, blade),
            limb(along(b0, deg, 1.5), along(tip, deg, -6), 0.7, shade(blade, 0.8), outline=False),
            rect(guard, 2.4, 10, hilt, radius=1.0, angle=deg),
            circle(along(h, deg, -5.5), 1.8, hilt)]


def spear(h, deg=0.0, back=28, front=52, shaft=WOOD, head=STEEL):
    p0, p1 = along(h, deg, -back), along(h, deg, front)
    tip = along(h, deg, front + 12)
    n = (math.cos(math.radians(deg + 90)), math.sin(math.radians(deg + 90)))
    b = along(h, deg, front - 1)
    return [limb(p0, p1, 2.6, shaft),
            poly([(b[0] + n[0] * 3.2, b[1] + n[1] * 3.2), tip, (b[0] - n[0] * 3.2, b[1] - n[1] * 3.2),
                  along(b, deg, -3)], head),
            rect(along(h, deg, front - 2), 2.6, 4.5, shade(shaft, 0.7), angle=deg)]


def javelin(h, deg=0.0, back=20, front=36, shaft=hexc('#b08850'), head=STEEL):
    p0, p1 = along(h, deg, -back), along(h, deg, front)
    tip = along(h, deg, front + 9)
    n = (math.cos(math.radians(deg + 90)), math.sin(math.radians(deg + 90)))
    b = along(h, deg, front - 1)
    return [limb(p0, p1, 2.0, shaft),
            poly([(b[0] + n[0] * 2.2, b[1] + n[1] * 2.2), tip, (b[0] - n[0] * 2.2, b[1] - n[1] * 2.2)], head),
            rect(along(h, deg, -back + 3), 1.6, 5, hexc('#c0392b'), angle=deg, outline=False)]


def hand_axe(h, deg=90.0, handle=22, head=STEEL, wood=WOOD):
    """A short axe: handle from the fist along deg, blade facing the handle's left side."""
    top = along(h, deg, handle)
    bot = along(h, deg, -4)
    n = (math.cos(math.radians(deg + 90)), math.sin(math.radians(deg + 90)))
    a = along(h, deg, handle - 7)
    # the blade sticks out to the +n side... facing forward when deg = 90
    q = lambda p, s, t: (p[0] + n[0] * s + math.cos(math.radians(deg)) * t, p[1] + n[1] * s + math.sin(math.radians(deg)) * t)
    blade = [q(a, 0, -1), q(a, -4, -4), q(a, -11, -7), q(a, -12, 2), q(a, -11, 9), q(a, -4, 6), q(a, 0, 5)]
    return [limb(bot, top, 3.0, wood), poly(blade, head), limb(q(a, -11, -6.5), q(a, -11.7, 8.5), 1.0, shade(head, 1.3), outline=False)]


def big_axe(h, deg=90.0, handle=44, head=STEEL, wood=WOOD_DARK):
    top = along(h, deg, handle)
    bot = along(h, deg, -8)
    n = (math.cos(math.radians(deg + 90)), math.sin(math.radians(deg + 90)))
    a = along(h, deg, handle - 9)
    q = lambda p, s, t: (p[0] + n[0] * s + math.cos(math.radians(deg)) * t, p[1] + n[1] * s + math.sin(math.radians(deg)) * t)
    blade = [q(a, 0, -2), q(a, -6, -6), q(a, -17, -11), q(a, -19, 2), q(a, -17, 15), q(a, -6, 9), q(a, 0, 7)]
    spike = [q(a, 0, 0), q(a, 6, 2), q(a, 0, 5)]
    return [limb(bot, top, 3.8, wood), poly(spike, STEEL_DARK), poly(blade, head),
            limb(q(a, -17, -10), q(a, -18.8, 14), 1.3, shade(head, 1.35), outline=False),
            rect(along(h, deg, -2), 4.6, 5, LEATHER, angle=deg)]


def bow_shapes(h, deg=90.0, size=30, wood=hexc('#7a4a24'), grip=LEATHER, bend=7):
    """A bow held upright in the fist: a curved stave through h along deg, bowing
    towards the facing side (+n is the back, the string side)."""
    pts = []
    n = math.radians(deg + 90)
    for i in range(13):
        u = -1 + 2 * i / 12
        p = along(h, deg, u * size)
        off = bend * (1 - u * u)
        pts.append((p[0] + math.cos(n) * off, p[1] + math.sin(n) * off))
    inner = []
    for i in range(12, -1, -1):
        u = -1 + 2 * i / 12
        p = along(h, deg, u * (size - 1))
        off = bend * (1 - u * u) - 2.8
        inner.append((p[0] + math.cos(n) * off, p[1] + math.sin(n) * off))
    return [poly(pts + inner, wood), rect(h, 3.8, 6, grip, radius=1, angle=deg)], \
        (along(h, deg, size), along(h, deg, -size))


def arrow(h, deg=0.0, length=30, back=4, shaft=hexc('#c8a060'), head=STEEL_DARK, fletch=hexc('#e6e0d0')):
    p0, p1 = along(h, deg, -back), along(h, deg, length - back)
    n = (math.cos(math.radians(deg + 90)), math.sin(math.radians(deg + 90)))
    tip = along(p1, deg, 5)
    f0, f1 = along(p0, deg, 1), along(p0, deg, 7)
    return [limb(p0, p1, 1.3, shaft, outline=False),
            poly([(p1[0] + n[0] * 2, p1[1] + n[1] * 2), tip, (p1[0] - n[0] * 2, p1[1] - n[1] * 2)], head, outline=False),
            poly([f0, (f0[0] + n[0] * 2.6, f0[1] + n[1] * 2.6), f1], fletch, outline=False),
            poly([f0, (f0[0] - n[0] * 2.6, f0[1] - n[1] * 2.6), f1], shade(fletch, 0.85), outline=False)]


def crossbow(h, deg=0.0, wood=hexc('#7a5230'), steel=STEEL_DARK):
    """Held by its stock at the fist h, pointing along deg: stock, prod and string."""
    q = lambda s, t: (h[0] + math.cos(math.radians(deg)) * s - math.sin(math.radians(deg)) * t,
                      h[1] + math.sin(math.radians(deg)) * s + math.cos(math.radians(deg)) * t)
    stock = [q(-16, -3.2), q(-16, 2.4), q(-6, 1.8), q(24, 1.8), q(24, -1.2), q(-1, -1.2), q(-3, -4.2), q(-6, -4.2), q(-8, -1.4)]
    prod = []
    for i in range(11):
        u = -1 + 2 * i / 10
        prod.append(q(21 - 4 * u * u, 14 * u))
    inner = []
    for i in range(10, -1, -1):
        u = -1 + 2 * i / 10
        inner.append(q(18.6 - 4 * u * u, 13.2 * u))
    shapes = [poly(stock, wood), poly(prod + inner, steel),
              rect(q(21, 0), 3, 4, shade(steel, 0.8), angle=deg)]
    string_rest = [limb(q(17, -14), q(8, 0.8), 0.6, hexc('#e8e0c8'), outline=False),
                   limb(q(8, 0.8), q(17, 14), 0.6, hexc('#e8e0c8'), outline=False)]
    return shapes, string_rest, q


def bolt(q, shaft=hexc('#6b4a2a')):
    return [limb(q(8, 2.6), q(26, 2.6), 1.4, shaft, outline=False),
            poly([q(26, 4.2), q(30, 2.6), q(26, 1.0)], STEEL_DARK, outline=False)]


# ---------------------------------------------------------------- head gear (on the head bone)


def helmet_nasal(d, col=STEEL):
    r, cx, cy = d.head_r, 1.5 * d.g, d.head_c
    dome = arc_points((cx - r * 0.05, cy + r * 0.22), r * 1.1, r * 1.0, -8, 188, 16)
    return [poly(dome, col),
            rect((cx, cy + r * 0.3), r * 2.35, r * 0.28, shade(col, 0.82), radius=r * 0.1),
            rect((cx + r * 0.93, cy + r * 0.02), r * 0.2, r * 0.6, shade(col, 0.82)),
            rect((cx - r * 0.1, cy + r * 0.85), r * 0.16, r * 0.42, shade(col, 1.3), outline=False)]


def helmet_cone(d, col=STEEL, plume=None):
    r, cx, cy = d.head_r, 1.5 * d.g, d.head_c
    out = [poly([(cx - r * 1.12, cy + r * 0.3), (cx + r * 1.12, cy + r * 0.3), (cx + r * 0.5, cy + r * 1.1),
                 (cx - r * 0.05, cy + r * 1.8), (cx - r * 0.6, cy + r * 1.1)], col),
           rect((cx, cy + r * 0.32), r * 2.4, r * 0.28, shade(col, 0.8), radius=r * 0.1)]
    if plume:
        out.insert(0, poly([(cx - r * 0.1, cy + r * 1.65), (cx - r * 1.4, cy + r * 1.7), (cx - r * 1.9, cy + r * 0.85),
                            (cx - r * 1.0, cy + r * 1.25)], plume))
    return out


def hood(d, col, face_open=True):
    r, cx, cy = d.head_r, 1.5 * d.g, d.head_c
    back = arc_points((cx - r * 0.1, cy + r * 0.05), r * 1.2, r * 1.22, 40, 250, 14)
    return [poly(back + [(cx - r * 0.3, cy - r * 1.2), (cx + r * 0.3, cy - r * 1.05), (cx + r * 0.45, cy - r * 0.2),
                         (cx + r * 0.2, cy + r * 0.6), (cx + r * 0.95, cy + r * 0.8)], col),
            poly([(cx - r * 1.05, cy + r * 0.5), (cx - r * 1.9, cy - r * 0.1), (cx - r * 1.2, cy - r * 0.3)], shade(col, 0.85))]


def cap(d, col, band=None):
    r, cx, cy = d.head_r, 1.5 * d.g, d.head_c
    dome = arc_points((cx - r * 0.1, cy + r * 0.3), r * 1.07, r * 0.9, -5, 185, 14)
    out = [poly(dome, col)]
    if band:
        out.append(rect((cx - r * 0.05, cy + r * 0.34), r * 2.25, r * 0.26, band, radius=r * 0.1))
    return out


def headband(d, col, hair):
    r, cx, cy = d.head_r, 1.5 * d.g, d.head_c
    hair_pts = arc_points((cx - r * 0.1, cy + r * 0.1), r * 1.06, r * 1.04, 20, 200, 12) + [(cx - r * 0.95, cy - r * 0.5), (cx - r * 0.5, cy - r * 0.2)]
    return [poly(hair_pts, hair),
            rect((cx, cy + r * 0.38), r * 2.2, r * 0.26, col, radius=r * 0.08),
            poly([(cx - r * 1.0, cy + r * 0.38), (cx - r * 1.8, cy + r * 0.1), (cx - r * 1.6, cy - r * 0.25), (cx - r * 1.0, cy + r * 0.2)], col)]


def kettle_hat(d, col=STEEL_DARK):
    r, cx, cy = d.head_r, 1.5 * d.g, d.head_c
    dome = arc_points((cx - r * 0.05, cy + r * 0.25), r * 0.98, r * 0.95, 0, 180, 14)
    return [poly(dome, col), ellipse((cx - r * 0.05, cy + r * 0.25), r * 1.75, r * 0.2, shade(col, 0.85))]
