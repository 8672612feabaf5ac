"""Figure model for the enemy skeletons: bones, slots with vector shapes, skins and
keyframed animations, authored in figure space at the setup pose and converted to
bone-local coordinates when written out."""

import math

# ---------------------------------------------------------------- small maths


def rot(p, deg):
    a = math.radians(deg)
    c, s = math.cos(a), math.sin(a)
    return (p[0] * c - p[1] * s, p[0] * s + p[1] * c)


class Affine:
    """Maps local points into the parent's space: p' = M p + t."""

    def __init__(self, a=1.0, b=0.0, c=0.0, d=1.0, tx=0.0, ty=0.0):
        self.a, self.b, self.c, self.d, self.tx, self.ty = a, b, c, d, tx, ty

    @staticmethod
    def make(x, y, deg, sx=1.0, sy=1.0):
        r = math.radians(deg)
        cs, sn = math.cos(r), math.sin(r)
        return Affine(cs * sx, -sn * sy, sn * sx, cs * sy, x, y)

    def __mul__(self, o):
        return Affine(self.a * o.a + self.b * o.c, self.a * o.b + self.b * o.d,
                      self.c * o.a + self.d * o.c, self.c * o.b + self.d * o.d,
                      self.a * o.tx + self.b * o.ty + self.tx,
                      self.c * o.tx + self.d * o.ty + self.ty)

    def apply(self, p):
        return (self.a * p[0] + self.b * p[1] + self.tx, self.c * p[0] + self.d * p[1] + self.ty)

    def inverse(self):
        det = self.a * self.d - self.b * self.c
        ia, ib, ic, id_ = self.d / det, -self.b / det, -self.c / det, self.a / det
        return Affine(ia, ib, ic, id_, -(ia * self.tx + ib * self.ty), -(ic * self.tx + id_ * self.ty))


# ---------------------------------------------------------------- colours


def hexc(s, alpha=1.0):
    s = s.lstrip('#')
    return (int(s[0:2], 16), int(s[2:4], 16), int(s[4:6], 16), alpha)


def shade(col, f):
    """Darker (f < 1) or lighter (f > 1) version of a colour."""
    r, g, b, a = col
    if f < 1:
        return (int(r * f), int(g * f), int(b * f), a)
    t = f - 1
    return (int(r + (255 - r) * t), int(g + (255 - g) * t), int(b + (255 - b) * t), a)


INK = hexc('#2b2119')  # the outline colour of every figure
LINE = 1.1             # outline width in design units (0.022 world units, as the archer)


# ---------------------------------------------------------------- shapes (figure space)


class Shape:
    """kind: 'poly' (points), 'ellipse' (centre, rx, ry, angle), 'rect' (centre, w, h,
    radius, angle). Colours are (r, g, b, a) with a in 0..1."""

    def __init__(self, kind, color, outline=True, **kw):
        self.kind = kind
        self.color = color
        self.outline = outline
        self.kw = kw


def poly(points, color, outline=True):
    return Shape('poly', color, outline, points=[tuple(p) for p in points])


def line(points, width, color, cap='round'):
    """A stroke; a point is (x, y) in figure space or (bone, (x, y)): riding on that bone."""
    return Shape('line', color, False, points=list(points), width=width, cap=cap)


def circle(c, r, color, outline=True):
    return Shape('ellipse', color, outline, c=tuple(c), rx=r, ry=r, angle=0.0)


def ellipse(c, rx, ry, color, angle=0.0, outline=True):
    return Shape('ellipse', color, outline, c=tuple(c), rx=rx, ry=ry, angle=angle)


def rect(c, w, h, color, radius=0.0, angle=0.0, outline=True):
    return Shape('rect', color, outline, c=tuple(c), w=w, h=h, radius=radius, angle=angle)


def limb(p0, p1, width, color, outline=True):
    """A rounded bar from p0 to p1 (an arm, a leg, a shaft)."""
    dx, dy = p1[0] - p0[0], p1[1] - p0[1]
    ln = math.hypot(dx, dy)
    ang = math.degrees(math.atan2(dy, dx))
    c = ((p0[0] + p1[0]) / 2, (p0[1] + p1[1]) / 2)
    return rect(c, ln + width, width, color, radius=width / 2, angle=ang, outline=outline)


def arc_points(c, rx, ry, a0, a1, n=12):
    pts = []
    for i in range(n + 1):
        t = math.radians(a0 + (a1 - a0) * i / n)
        pts.append((c[0] + rx * math.cos(t), c[1] + ry * math.sin(t)))
    return pts


def moved(shapes, dx, dy):
    """Copies of shapes shifted by (dx, dy) in figure space."""
    out = []
    for s in shapes:
        kw = dict(s.kw)
        if 'points' in kw:
            kw['points'] = [(p[0], (p[1][0] + dx, p[1][1] + dy)) if isinstance(p[0], str) else (p[0] + dx, p[1] + dy)
                            for p in kw['points']]
        if 'c' in kw:
            kw['c'] = (kw['c'][0] + dx, kw['c'][1] + dy)
        out.append(Shape(s.kind, s.color, s.outline, **kw))
    return out


# ---------------------------------------------------------------- figure


class Bone:
    def __init__(self, name, parent, x, y, deg, length):
        self.name, self.parent = name, parent
        self.wx, self.wy, self.wdeg, self.length = x, y, deg, length


class Slot:
    def __init__(self, name, bone, attachment):
        self.name, self.bone, self.attachment = name, bone, attachment


class Figure:
    def __init__(self, name, design_height):
        self.name = name
        self.design_height = design_height
        self.bones = []
        self.bone_by = {}
        self.slots = []
        self.slot_by = {}
        # skin -> slot -> attachment name -> [Shape]
        self.skins = {'default': {}}
        self.animations = {}
        self.anim_order = []

    # bones are given in figure space at the setup pose
    def bone(self, name, parent, x, y, deg=0.0, length=0.0):
        b = Bone(name, parent, x, y, deg, length)
        self.bones.append(b)
        self.bone_by[name] = b
        return b

    def world(self, name):
        b = self.bone_by[name]
        return Affine.make(b.wx, b.wy, b.wdeg)

    def local(self, name):
        """(x, y, deg) of a bone relative to its parent at the setup pose."""
        b = self.bone_by[name]
        if b.parent is None:
            return b.wx, b.wy, b.wdeg
        p = self.bone_by[b.parent]
        lp = self.world(b.parent).inverse().apply((b.wx, b.wy))
        return lp[0], lp[1], b.wdeg - p.wdeg

    def slot(self, name, bone, shapes=None, attachment=None, skin='default'):
        """Adds a slot (draw order = call order) with its default attachment."""
        att = attachment or name
        s = Slot(name, bone, att if shapes is not None else None)
        self.slots.append(s)
        self.slot_by[name] = s
        if shapes is not None:
            self.attach(name, att, shapes, skin)
        return s

    def attach(self, slot, attachment, shapes, skin='default'):
        self.skins.setdefault(skin, {}).setdefault(slot, {})[attachment] = list(shapes)

    def animation(self, name, duration, ease=2):
        a = Animation(name, duration, ease)
        self.animations[name] = a
        self.anim_order.append(name)
        return a


class Animation:
    """Keyframes: bone rotation offsets (degrees, added to the setup rotation), bone
    translation offsets, bone scale, slot attachment switches and slot colours."""

    def __init__(self, name, duration, ease=2):
        self.name = name
        self.duration = duration
        self.ease = ease     # in-between keys added per span when written out
        self.rotate = {}     # bone -> [(t, deg)]
        self.translate = {}  # bone -> [(t, dx, dy)]
        self.scale = {}      # bone -> [(t, sx, sy)]
        self.attach = {}     # slot -> [(t, attachment or None)]
        self.color = {}      # slot -> [(t, (r, g, b, a))]
        self.pose_times = []
        self.exact = set()   # bones whose keys are copied as they are (no rest keys added)

    def fill_rest(self):
        """Every keyed bone gets a rest key at each pose time that does not mention it."""
        for table, rest in ((self.rotate, (0.0,)), (self.translate, (0.0, 0.0)), (self.scale, (1.0, 1.0))):
            for bone, keys in table.items():
                if bone in self.exact:
                    continue
                have = [k[0] for k in keys]
                for t in self.pose_times:
                    if all(abs(t - h) > 1e-9 for h in have):
                        keys.append((t,) + rest)
                keys.sort(key=lambda e: e[0])

    def key(self, t, pose):
        """A full pose at time t: bones it leaves out stand in their setup pose then.
        pose: {bone: deg | {'r': deg, 't': (dx, dy), 's': (sx, sy)}}"""
        self.pose_times.append(t)
        for bone, v in pose.items():
            if isinstance(v, dict):
                if 'r' in v:
                    self._put(self.rotate, bone, (t, v['r']))
                if 't' in v:
                    self._put(self.translate, bone, (t, v['t'][0], v['t'][1]))
                if 's' in v:
                    self._put(self.scale, bone, (t, v['s'][0], v['s'][1]))
            else:
                self._put(self.rotate, bone, (t, float(v)))
        return self

    def keys(self, frames):
        for t, pose in frames:
            self.key(t, pose)
        return self

    def show(self, t, slot, attachment):
        self._put(self.attach, slot, (t, attachment))
        return self

    def tint(self, t, slot, rgba):
        self._put(self.color, slot, (t, rgba))
        return self

    @staticmethod
    def _put(table, k, entry):
        lst = table.setdefault(k, [])
        lst[:] = [e for e in lst if abs(e[0] - entry[0]) > 1e-9]
        lst.append(entry)
        lst.sort(key=lambda e: e[0])


# ---------------------------------------------------------------- writing the JSON file


def _r(v):
    v = round(float(v), 4)
    return 0.0 if v == 0 else v


def color_str(c):
    r, g, b, a = c
    if a >= 1.0:
        return '#%02x%02x%02x' % (r, g, b)
    return '#%02x%02x%02x%02x' % (r, g, b, int(round(a * 255)))


def shape_json(s, to_local, local_deg, scale, fig=None):
    """One shape, moved from figure space into the slot bone's space and scaled to units."""
    k = s.kw
    out = {}

    def P(p):
        q = to_local.apply(p)
        return [_r(q[0] * scale), _r(q[1] * scale)]

    if s.kind == 'line':
        pts = []
        for p in k['points']:
            if isinstance(p[0], str):
                q = fig.world(p[0]).inverse().apply(p[1])
                pts.append({'bone': p[0], 'x': _r(q[0] * scale), 'y': _r(q[1] * scale)})
            else:
                pts.append(P(p))
        return {'type': 'line', 'points': pts, 'width': _r(k['width'] * scale), 'cap': k['cap'],
                'color': color_str(s.color)}
    if s.kind == 'poly':
        out = {'type': 'polygon', 'points': [P(p) for p in k['points']]}
    elif s.kind == 'ellipse':
        c = P(k['c'])
        if abs(k['rx'] - k['ry']) < 1e-9:
            out = {'type': 'circle', 'x': c[0], 'y': c[1], 'radius': _r(k['rx'] * scale)}
        else:
            out = {'type': 'ellipse', 'x': c[0], 'y': c[1], 'rx': _r(k['rx'] * scale), 'ry': _r(k['ry'] * scale)}
            ang = _r((k['angle'] - local_deg) % 360)
            if ang:
                out['rotation'] = ang
    else:
        c = P(k['c'])
        out = {'type': 'box', 'x': c[0], 'y': c[1], 'width': _r(k['w'] * scale), 'height': _r(k['h'] * scale)}
        if k['radius']:
            out['radius'] = _r(k['radius'] * scale)
        ang = _r((k['angle'] - local_deg) % 360)
        if ang:
            out['rotation'] = ang
    out['color'] = color_str(s.color)
    if s.outline:
        out['outline'] = {'width': _r(LINE * scale), 'color': color_str(INK)}
    return out


def ease_keys(keys, n):
    """Adds in-between keys on an ease-in-out curve so that linear playback feels soft."""
    if len(keys) < 2:
        return keys
    out = [keys[0]]
    for a, b in zip(keys, keys[1:]):
        if b[0] - a[0] > 1e-6 and len(a) > 1:
            for i in range(1, n + 1):
                u = i / (n + 1)
                s = u * u * (3 - 2 * u)
                out.append((a[0] + (b[0] - a[0]) * u,) + tuple(a[j] + (b[j] - a[j]) * s for j in range(1, len(a))))
        out.append(b)
    return out


def figure_json(fig, driver, scale, comment=None):
    doc = {}
    if comment:
        doc['comment'] = comment
    doc['name'] = fig.name
    doc['driver'] = driver
    bones = []
    for b in fig.bones:
        x, y, deg = fig.local(b.name)
        j = {'name': b.name}
        if b.parent:
            j['parent'] = b.parent
        if abs(x) > 1e-9:
            j['x'] = _r(x * scale)
        if abs(y) > 1e-9:
            j['y'] = _r(y * scale)
        if abs(deg) > 1e-9:
            j['rotation'] = _r(deg)
        if b.length:
            j['length'] = _r(b.length * scale)
        bones.append(j)
    doc['bones'] = bones
    slots = []
    for s in fig.slots:
        j = {'name': s.name, 'bone': s.bone}
        if s.attachment:
            j['attachment'] = s.attachment
        slots.append(j)
    doc['slots'] = slots
    skins = {}
    for skin, table in fig.skins.items():
        sj = {}
        for s in fig.slots:
            if s.name not in table:
                continue
            to_local = fig.world(s.bone).inverse()
            deg = fig.bone_by[s.bone].wdeg
            sj[s.name] = {att: [shape_json(sh, to_local, deg, scale, fig) for sh in shapes]
                          for att, shapes in table[s.name].items()}
        skins[skin] = sj
    doc['skins'] = skins
    anims = {}
    for name in fig.anim_order:
        a = fig.animations[name]
        a.fill_rest()
        aj = {'duration': _r(a.duration)}
        bj = {}
        for b in fig.bones:
            tl = {}
            n = a.ease
            if b.name in a.rotate:
                tl['rotate'] = [{'time': _r(k[0]), 'value': _r(k[1])} for k in ease_keys(a.rotate[b.name], n)]
            if b.name in a.translate:
                par = fig.bone_by[b.parent].wdeg if b.parent else 0.0
                keys = []
                for k in ease_keys(a.translate[b.name], n):
                    d = rot((k[1], k[2]), -par)
                    keys.append({'time': _r(k[0]), 'x': _r(d[0] * scale), 'y': _r(d[1] * scale)})
                    if k[0] > a.duration + 1e-9:
                        raise ValueError('%s: key after the end' % name)
                tl['translate'] = keys
            if b.name in a.scale:
                tl['scale'] = [{'time': _r(k[0]), 'x': _r(k[1]), 'y': _r(k[2])} for k in ease_keys(a.scale[b.name], n)]
            if tl:
                bj[b.name] = tl
        if bj:
            aj['bones'] = bj
        sj = {}
        for s in fig.slots:
            tl = {}
            if s.name in a.attach:
                tl['attachment'] = [{'time': _r(t), 'name': v} for t, v in a.attach[s.name]]
            if s.name in a.color:
                tl['color'] = [{'time': _r(t), 'color': color_str(c)} for t, c in a.color[s.name]]
            if tl:
                sj[s.name] = tl
        if sj:
            aj['slots'] = sj
        anims[name] = aj
    doc['animations'] = anims
    return doc


def pose_world(fig, pose):
    """World transforms (figure space) of every bone for a pose of offsets, the way the
    runtime poses them; used to start detached pieces where the posed figure holds them."""
    out = {}
    for b in fig.bones:
        x, y, deg = fig.local(b.name)
        v = pose.get(b.name, 0)
        r = v.get('r', 0) if isinstance(v, dict) else v
        t = v.get('t', (0, 0)) if isinstance(v, dict) else (0, 0)
        if b.parent:
            t = rot(t, -fig.bone_by[b.parent].wdeg)
        m = Affine.make(x + t[0], y + t[1], deg + r)
        out[b.name] = out[b.parent] * m if b.parent else m
    return out


def carried(fig, pose, bone, p):
    """Where figure-space point p (on bone at the setup pose) is when the figure holds pose."""
    w = pose_world(fig, pose)
    local = fig.world(bone).inverse().apply(p)
    return w[bone].apply(local)
