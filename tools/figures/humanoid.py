"""The shared two-legged rig of every soldier and boss: bones, body shapes in a
figure's colours, and the pose helpers (stances, gaits, recoils, falls) that the
figures build their animations from. Design units: a foot soldier is 100 tall."""

import math

from figlib import Figure, circle, ellipse, limb, poly, rect, shade, hexc

# Body part bones of the rig, in the order the animations key them.
LIMBS = ['thigh-back', 'shin-back', 'foot-back', 'thigh-front', 'shin-front', 'foot-front',
         'arm-back', 'forearm-back', 'hand-back', 'arm-front', 'forearm-front', 'hand-front']

SKIN = hexc('#f0c29a')


class Dims:
    """Proportions. Every figure keeps the same joints, only their places change."""

    def __init__(self, height=1.0, girth=1.0, head=1.0):
        h, g = height, girth
        self.h, self.g, self.hd = h, g, head
        self.ankle = 4.5 * h
        self.knee = 25 * h
        self.hip = 46 * h
        self.waist = self.hip + 4 * h
        self.shoulder = 70 * h
        self.neck = 73 * h
        self.head_r = 11 * head * (0.55 + 0.45 * h)
        self.head_c = self.neck + self.head_r * 0.95
        self.elbow = self.shoulder - 14 * h
        self.wrist = self.elbow - 12 * h
        self.leg_x = 2.2 * g
        self.arm_x = 1.0 * g
        self.thigh_w = 9.5 * g
        self.shin_w = 8.5 * g
        self.arm_w = 7.2 * g
        self.forearm_w = 6.4 * g
        self.hand_r = 3.7 * g
        self.chest_w = 19 * g

    @property
    def lu(self):
        return self.hip - self.knee

    @property
    def ll(self):
        return self.knee - self.ankle

    @property
    def au(self):
        return self.shoulder - self.elbow

    @property
    def al(self):
        return self.elbow - self.wrist


class Look:
    """The colours and outfit of one kind of figure."""

    def __init__(self, **kw):
        self.skin = SKIN
        self.tunic = hexc('#b03a2e')
        self.trim = hexc('#e8c15a')
        self.sleeve = None      # upper arm colour (tunic if None)
        self.forearm = None     # forearm colour (skin if None)
        self.trousers = hexc('#5a4a3a')
        self.boots = hexc('#3b2a20')
        self.belt = hexc('#4a3020')
        self.buckle = hexc('#d9b44a')
        self.hair = hexc('#4a2f1d')
        self.eye = hexc('#1d1612')
        self.beard = None
        self.skirt = True
        self.__dict__.update(kw)
        if self.sleeve is None:
            self.sleeve = self.tunic
        if self.forearm is None:
            self.forearm = self.skin


class Rig:
    """Ordered slots (back to front) before they are put into a Figure."""

    def __init__(self, name, dims, look):
        self.name, self.d, self.look = name, dims, look
        self.order = []        # [name, bone, {attachment: shapes}, setup attachment]
        self.fig = Figure(name, 100 * dims.h)

    def find(self, name):
        for i, e in enumerate(self.order):
            if e[0] == name:
                return i
        raise KeyError(name)

    def add(self, name, bone, shapes, after=None, before=None, attachment=None, extra=None):
        e = [name, bone, {}, None]
        if shapes is not None:
            e[2][attachment or name] = shapes
            e[3] = attachment or name
        for k, v in (extra or {}).items():
            e[2][k] = v
        if after:
            self.order.insert(self.find(after) + 1, e)
        elif before:
            self.order.insert(self.find(before), e)
        else:
            self.order.append(e)
        return e

    def set(self, name, shapes, attachment=None):
        e = self.order[self.find(name)]
        att = attachment or name
        e[2][att] = shapes
        if e[3] is None:
            e[3] = att

    def more(self, name, attachment, shapes):
        self.order[self.find(name)][2][attachment] = shapes

    def remove(self, name):
        del self.order[self.find(name)]

    def build(self):
        f = self.fig
        for name, bone, atts, setup in self.order:
            f.slot(name, bone)
            f.slot_by[name].attachment = setup
            for att, shapes in atts.items():
                f.attach(name, att, shapes)
        return f


def make_rig(name, dims, look):
    d, L = dims, look
    r = Rig(name, d, L)
    f = r.fig
    f.bone('root', None, 0, 0, 0)
    f.bone('hip', 'root', 0, d.hip, 0)
    for side, sx in (('back', -d.leg_x), ('front', d.leg_x)):
        f.bone('thigh-' + side, 'hip', sx, d.hip, 270, d.lu)
        f.bone('shin-' + side, 'thigh-' + side, sx, d.knee, 270, d.ll)
        f.bone('foot-' + side, 'shin-' + side, sx, d.ankle, 0, 8 * d.g)
    f.bone('aim', 'hip', 0, d.waist, 0, 6 * d.g)
    f.bone('torso', 'aim', 0, d.waist, 90, d.neck - d.waist)
    f.bone('head', 'torso', 0, d.neck, 90, 2 * d.head_r)
    for side, sx in (('back', -d.arm_x), ('front', d.arm_x)):
        f.bone('arm-' + side, 'torso', sx, d.shoulder, 270, d.au)
        f.bone('forearm-' + side, 'arm-' + side, sx, d.elbow, 270, d.al)
        f.bone('hand-' + side, 'forearm-' + side, sx, d.wrist, 270, d.hand_r)

    def limb_set(side, dark):
        k = (lambda c: shade(c, 0.78)) if dark else (lambda c: c)
        x = -d.leg_x if side == 'back' else d.leg_x
        ax = -d.arm_x if side == 'back' else d.arm_x
        legs = [
            ('thigh-' + side, 'thigh-' + side, [limb((x, d.hip), (x, d.knee), d.thigh_w, k(L.trousers))]),
            ('shin-' + side, 'shin-' + side, [limb((x, d.knee), (x, d.ankle + 1), d.shin_w, k(L.trousers))]),
            ('foot-' + side, 'foot-' + side, boot(x, d, k(L.boots))),
        ]
        arms = [
            ('arm-' + side, 'arm-' + side, [limb((ax, d.shoulder), (ax, d.elbow), d.arm_w, k(L.sleeve))]),
            ('forearm-' + side, 'forearm-' + side, [limb((ax, d.elbow), (ax, d.wrist), d.forearm_w, k(L.forearm))]),
            ('held-' + side, 'hand-' + side, None),
            ('hand-' + side, 'hand-' + side, [circle((ax, d.wrist - 1.2 * d.g), d.hand_r, k(L.skin))]),
        ]
        return legs, arms

    legs_b, arms_b = limb_set('back', True)
    legs_f, arms_f = limb_set('front', False)
    for e in arms_b + legs_b + legs_f:
        r.add(e[0], e[1], e[2])
    r.add('back-gear', 'torso', None)
    r.add('torso', 'torso', torso_shapes(d, L))
    if L.skirt:
        r.add('skirt', 'hip', skirt_shapes(d, L))
    r.add('belt', 'hip', belt_shapes(d, L))
    r.add('chest-gear', 'torso', None)
    r.add('head', 'head', head_shapes(d, L))
    r.add('headgear', 'head', None)
    for e in arms_f:
        r.add(e[0], e[1], e[2])
    r.add('front-gear', 'hand-front', None)
    return r


def boot(x, d, col):
    g, a = d.g, d.ankle
    return [poly([(x - 4.2 * g, 0.2), (x + 9.5 * g, 0.2), (x + 9.5 * g, 2.8), (x + 6 * g, a + 0.5),
                  (x + 3.5 * g, a + 5.5 * d.h), (x - 4.2 * g, a + 5.5 * d.h)], col)]


def torso_shapes(d, L):
    h = d.neck - d.waist + 2
    c = (0, d.waist + h / 2 - 1.5)
    out = [rect((0, d.neck - 1), 6.5 * d.g, 7, L.skin),
           rect(c, d.chest_w, h, L.tunic, radius=6 * d.g)]
    if L.trim:
        out.append(rect((d.chest_w * 0.18, c[1]), 3.2 * d.g, h - 5, L.trim, radius=1.2, outline=False))
    return out


def skirt_shapes(d, L):
    w = d.chest_w / 2
    return [poly([(-w, d.waist + 2), (w, d.waist + 2), (w + 2.5 * d.g, d.hip - 10 * d.h),
                  (-w - 2.5 * d.g, d.hip - 10 * d.h)], L.tunic)]


def belt_shapes(d, L):
    return [rect((0, d.waist), d.chest_w + 1.5, 4 * d.h, L.belt, radius=1),
            rect((d.chest_w * 0.3, d.waist), 4 * d.g, 4.2 * d.h, L.buckle, radius=0.8)]


def head_shapes(d, L):
    r, cx, cy = d.head_r, 1.5 * d.g, d.head_c
    out = [circle((cx, cy), r, L.skin),
           ellipse((cx - r * 0.25, cy - r * 0.05), r * 0.2, r * 0.28, shade(L.skin, 0.88)),
           poly([(cx + r * 0.86, cy + r * 0.05), (cx + r * 1.22, cy - r * 0.3), (cx + r * 0.86, cy - r * 0.38)], L.skin),
           ellipse((cx + r * 0.52, cy + r * 0.12), r * 0.11, r * 0.16, L.eye, outline=False),
           rect((cx + r * 0.5, cy + r * 0.38), r * 0.34, r * 0.09, shade(L.hair, 0.8), outline=False)]
    if L.beard:
        out.append(poly([(cx + r * 0.95, cy - r * 0.45), (cx + r * 0.7, cy - r * 1.2), (cx - r * 0.1, cy - r * 1.05),
                         (cx - r * 0.55, cy - r * 0.2), (cx + r * 0.1, cy - r * 0.55)], L.beard))
    return out


def face_mouth(d, open_=False, grin=False, col=hexc('#6b2a22')):
    """A mouth on the head bone, for shouting and grinning faces."""
    r, cx, cy = d.head_r, 1.5 * d.g, d.head_c
    if grin:
        return [poly([(cx + r * 0.25, cy - r * 0.42), (cx + r * 0.95, cy - r * 0.35), (cx + r * 0.7, cy - r * 0.72),
                       (cx + r * 0.35, cy - r * 0.66)], hexc('#fff8ee'))]
    if open_:
        return [ellipse((cx + r * 0.68, cy - r * 0.5), r * 0.2, r * 0.26, col)]
    return [rect((cx + r * 0.62, cy - r * 0.5), r * 0.3, r * 0.07, col, outline=False)]


# ---------------------------------------------------------------- poses


def merge(*poses):
    out = {}
    for p in poses:
        for k, v in p.items():
            if k in out and isinstance(out[k], dict) and isinstance(v, dict):
                m = dict(out[k])
                m.update(v)
                out[k] = m
            elif k in out and not isinstance(v, dict) and not isinstance(out[k], dict):
                out[k] = out[k] + v
            elif k in out and isinstance(out[k], dict) and not isinstance(v, dict):
                m = dict(out[k])
                m['r'] = m.get('r', 0) + v
                out[k] = m
            else:
                out[k] = v
    return out


def legs(d, tb, kb, tf, kf, flat=True, lift=0.0, ground=True, hip_dx=0.0):
    """Leg angles (thigh forward +, knee bend -) with the hip lowered so that the lower
    foot stands on the ground, and the soles kept level."""
    def reach(t, k):
        return d.lu * math.cos(math.radians(t)) + d.ll * math.cos(math.radians(t + k))
    drop = max(reach(tb, kb), reach(tf, kf)) - (d.lu + d.ll)
    p = {'thigh-back': tb, 'shin-back': kb, 'thigh-front': tf, 'shin-front': kf}
    if flat:
        p['foot-back'] = -(tb + kb)
        p['foot-front'] = -(tf + kf)
    if ground:
        p['hip'] = {'t': (hip_dx, drop + lift)}
    return p


def stance(d, wide=1.0, crouch=0.0):
    return legs(d, -10 * wide - crouch * 0.3, -6 - crouch, 12 * wide + crouch * 0.6, -8 - crouch * 1.2)


def gait(d, p, run=True, amp=1.0, lean=None):
    """One phase (0..1) of a walk or run cycle: legs, counter-swinging arms, bob and lean."""
    s = 2 * math.pi * p
    if run:
        th, kn0, kn1, bob, arm, elbow = 32 * amp, 12, 70 * amp, 2.6 * amp, 34 * amp, 70
    else:
        th, kn0, kn1, bob, arm, elbow = 20 * amp, 4, 38 * amp, 1.2 * amp, 18 * amp, 22
    tf = th * math.sin(s)
    tb = th * math.sin(s + math.pi)
    kf = -(kn0 + kn1 * max(0.0, math.cos(s)) ** 1.5)
    kb = -(kn0 + kn1 * max(0.0, math.cos(s + math.pi)) ** 1.5)
    pose = legs(d, tb, kb, tf, kf, flat=False)
    pose['foot-front'] = -(tf + kf) - 18 * max(0.0, math.cos(s)) * (1 if run else 0.6)
    pose['foot-back'] = -(tb + kb) - 18 * max(0.0, math.cos(s + math.pi)) * (1 if run else 0.6)
    dx, dy = pose['hip']['t']
    if run:
        dy += bob * (1 - math.cos(2 * s)) / 2
    else:
        dy += bob * (1 + math.cos(2 * s)) / 2
    pose['hip'] = {'t': (0, dy)}
    pose['arm-front'] = -arm * math.sin(s)
    pose['forearm-front'] = elbow + 10 * math.sin(s)
    pose['arm-back'] = arm * math.sin(s)
    pose['forearm-back'] = elbow - 10 * math.sin(s)
    ln = (-9 if run else -3) if lean is None else lean
    pose['torso'] = ln + (1.5 if run else 0.8) * math.cos(2 * s)
    pose['head'] = -ln * 0.6
    return pose


def cycle(anim, duration, fn, samples=8):
    """Keys a looping animation from a phase function; the last key repeats the first."""
    for i in range(samples + 1):
        p = (i % samples) / samples
        anim.key(duration * i / samples, fn(p))
    return anim


def breathe(d, p, amount=1.0):
    s = 2 * math.pi * p
    return {'torso': 1.2 * amount * math.sin(s), 'head': -0.8 * amount * math.sin(s),
            'arm-front': 1.5 * amount * math.sin(s), 'arm-back': -1.5 * amount * math.sin(s)}


def recoil(d, strength=1.0):
    """The pose at the top of a stagger: thrown back, arms flung forward."""
    k = strength
    return merge(legs(d, -22 * k, -10, 10 * k, -22 * k, hip_dx=-4 * k),
                 {'torso': 20 * k, 'head': 18 * k, 'arm-front': 22 * k, 'forearm-front': -22 * k,
                  'arm-back': 45 * k, 'forearm-back': 25 * k})


def fall_back(d, ang=86, lie=None):
    """Lying on the back after falling away from the foe (root turned about the heels)."""
    return {'root': {'r': ang, 't': (-2, lie if lie is not None else 9 * d.g)}}


def fall_forward(d, ang=-84, lie=None):
    return {'root': {'r': ang, 't': (3, lie if lie is not None else 9 * d.g)}}
