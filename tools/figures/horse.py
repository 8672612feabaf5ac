"""The mounted enemies: the horse (one figure, a coat and saddle cloth per kind) and its
three riders (bowman, crossbowman, javelin thrower). Horse and rider are separate figures
because the game hides the rider when he dies while the horse gallops off; each rider
file carries the horse's body bone with the same keys, so he rides its every move."""

import math

import actions as A
import gear as G
import soldiers as S
from figlib import Figure, circle, ellipse, hexc, limb, moved, poly, rect, shade
from humanoid import Dims, Look, make_rig

DRIVER = 'BodyPartHorseEnemy'

BODY_Y = 62
SEAT = (-2, 88)   # the rider's hip joint, in figure space

COATS = {
    # kind: coat, mane, saddle cloth, cloth trim
    'bow': (hexc('#8a5433'), hexc('#2e1d14'), hexc('#9e2b3a'), hexc('#e8c15a')),
    'crossbow': (hexc('#b9b3aa'), hexc('#5d5650'), hexc('#2c4a7a'), hexc('#d8d2c0')),
    'javelin': (hexc('#3a302b'), hexc('#171210'), hexc('#c47a1e'), hexc('#7a3b16')),
}

# legs: name, x of the top joint, far side?
LEGS = [('fore-far', 22, True), ('hind-far', -34, True), ('fore-near', 27, False), ('hind-near', -29, False)]


def horse_bones(f):
    f.bone('root', None, 0, 0, 0)
    f.bone('horse-body', 'root', 0, BODY_Y, 0, 40)


def horse_figure():
    f = Figure('horse', 120)
    horse_bones(f)
    f.bone('horse-neck', 'horse-body', 30, 72, 62, 30)
    f.bone('horse-head', 'horse-neck', 44, 97, -40, 22)
    f.bone('horse-tail', 'horse-body', -40, 72, 225, 28)
    for name, x, far in LEGS:
        top = 58
        f.bone(name + '-upper', 'horse-body', x, top, 270, top - 30)
        f.bone(name + '-lower', name + '-upper', x + (2 if 'fore' in name else -3), 30, 270, 22)
        f.bone(name + '-hoof', name + '-lower', x + 1, 7, 270, 5)
    shapes = {k: horse_shapes(*v) for k, v in COATS.items()}
    order = ['fore-far', 'hind-far', 'tail', 'body', 'saddle', 'neck', 'mane', 'head', 'fore-near', 'hind-near']
    bone_of = {'tail': 'horse-tail', 'body': 'horse-body', 'saddle': 'horse-body', 'neck': 'horse-neck',
               'mane': 'horse-neck', 'head': 'horse-head'}
    for part in order:
        if part in bone_of:
            f.slot(part, bone_of[part], shapes['bow'][part])
        else:
            for seg in ('upper', 'lower', 'hoof'):
                f.slot(part + '-' + seg, part + '-' + seg, shapes['bow'][part + '-' + seg])
    for kind in ('crossbow', 'javelin'):
        for slot, sh in shapes[kind].items():
            f.attach(slot, slot, sh, skin=kind)
    return f


def horse_shapes(coat, mane, cloth, trim):
    dark = shade(coat, 0.78)
    hoof = hexc('#2b2119')
    out = {
        'body': [ellipse((-28, 64), 17, 16, coat), ellipse((24, 61), 16, 15, coat), ellipse((0, 64), 38, 15.5, coat),
                 ellipse((-2, 52), 22, 4, shade(coat, 0.9), outline=False)],
        'saddle': [rect((-3, 74), 30, 13, cloth, radius=3), rect((-3, 68.5), 30, 2.5, trim, radius=1, outline=False),
                   poly([(-16, 80), (10, 80), (14, 86), (8, 83), (-12, 83), (-18, 88)], G.LEATHER),
                   limb((-2, 78), (-2, 60), 1.6, hexc('#3b2a20')), rect((-2, 58), 6, 3, G.STEEL_DARK, radius=1)],
        'neck': [poly([(8, 78), (26, 52), (40, 56), (56, 84), (52, 99), (38, 105)], coat)],
        'mane': [poly([(38, 108), (31, 96), (16, 82), (6, 75), (18, 77), (34, 93), (46, 102)], mane)],
        'head': [poly([(36, 106), (47, 108), (70, 91), (73, 84), (70, 79), (61, 78), (52, 82), (40, 93)], coat),
                 poly([(38, 105), (38, 116), (45, 107)], coat),
                 ellipse((71, 84), 2.6, 4.6, shade(coat, 0.82), outline=False),
                 ellipse((50.5, 98), 2.0, 2.4, hexc('#1d1612'), outline=False),
                 ellipse((70, 86), 1.3, 1.0, hexc('#1d1612'), outline=False),
                 limb((61, 82), (47, 99), 1.2, hexc('#3b2a20'), outline=False),
                 limb((47, 99), (40, 105), 1.2, hexc('#3b2a20'), outline=False)],
        'tail': [poly([(-38, 75), (-44, 76), (-54, 62), (-60, 44), (-56, 36), (-50, 46), (-44, 62)], mane)],
    }
    for name, x, far in LEGS:
        c = dark if far else coat
        fore = 'fore' in name
        kx = x + (2 if fore else -3)
        top = [poly([(x - 6, 60), (x + 6, 60), (kx + 3.5, 30), (kx - 3.5, 30)], c)]
        if fore:
            top.append(ellipse((x - 1, 61), 8, 11, c, outline=False))    # shoulder
        else:
            top.append(ellipse((x + 1, 64), 12, 14, c, outline=False))   # haunch
        out[name + '-upper'] = top
        out[name + '-lower'] = [limb((kx, 31), (x + 1, 7), 5.6, c)]
        out[name + '-hoof'] = [poly([(x - 3.5, 8), (x + 4.5, 8), (x + 6, 0.3), (x - 3.5, 0.3)], hoof),
                               rect((x + 0.5, 9), 8, 3, shade(mane, 1.1) if not far else shade(mane, 0.9), radius=1.2, outline=False)]
    return out


# ---------------------------------------------------------------- horse motion


def leg_pose(name, u, bend):
    hoof = -(u + bend) * 0.8
    return {name + '-upper': u, name + '-lower': bend, name + '-hoof': hoof}


def horse_walk(p):
    pose = {}
    phase = {'hind-near': 0.0, 'fore-near': 0.25, 'hind-far': 0.5, 'fore-far': 0.75}
    for name, ph in phase.items():
        s = 2 * math.pi * (p + ph)
        u = 17 * math.sin(s)
        bend = -48 * max(0.0, math.cos(s)) ** 1.5 if 'fore' in name else -34 * max(0.0, math.cos(s)) ** 1.5
        if 'hind' in name:
            u -= 4
        pose.update(leg_pose(name, u, bend))
    s = 2 * math.pi * p
    pose['horse-body'] = {'r': 0.8 * math.sin(2 * s), 't': (0, 1.2 * math.cos(2 * s))}
    pose['horse-neck'] = 3 * math.sin(2 * s + 0.6)
    pose['horse-head'] = -2 * math.sin(2 * s + 0.6)
    pose['horse-tail'] = 5 * math.sin(s)
    return pose


def horse_gallop(p):
    pose = {}
    phase = {'hind-far': 0.0, 'hind-near': 0.08, 'fore-far': 0.42, 'fore-near': 0.5}
    for name, ph in phase.items():
        s = 2 * math.pi * (p - ph)
        u = 34 * math.sin(s)
        bend = -80 * max(0.0, math.cos(s)) ** 1.3 if 'fore' in name else -50 * max(0.0, math.cos(s)) ** 1.3
        if 'hind' in name:
            u -= 6
        pose.update(leg_pose(name, u, bend))
    s = 2 * math.pi * p
    pose['horse-body'] = {'r': 5 * math.sin(s + 1.2), 't': (0, 3.5 + 3.5 * math.sin(s - 0.4))}
    pose['horse-neck'] = -14 + 7 * math.sin(s + 2.2)
    pose['horse-head'] = 8 - 5 * math.sin(s + 2.2)
    pose['horse-tail'] = 30 + 8 * math.sin(s)
    return pose


def horse_idle(p):
    s = 2 * math.pi * p
    pose = {}
    for name, _, _ in LEGS:
        pose.update(leg_pose(name, 0, 0))
    pose['fore-near-upper'] = 4
    pose['hind-far-upper'] = -4
    pose['horse-body'] = {'t': (0, 0.5 * math.sin(s))}
    pose['horse-neck'] = 2 * math.sin(s)
    pose['horse-head'] = -3 * math.sin(s) - 2
    pose['horse-tail'] = 10 * math.sin(2 * s) ** 3
    return pose


def horse_stand(neck=0, head=0):
    pose = {}
    for name, _, _ in LEGS:
        pose.update(leg_pose(name, 0, 0))
    pose['horse-body'] = {'r': 0, 't': (0, 0)}
    pose['horse-neck'] = neck
    pose['horse-head'] = head
    return pose


def horse_flinch():
    """Struck: the horse throws its head up and shies back on its hind legs."""
    pose = horse_stand(14, 18)
    pose['horse-body'] = {'r': 7, 't': (-3, 2)}
    pose.update(leg_pose('fore-near', 20, -60))
    pose.update(leg_pose('fore-far', 10, -40))
    pose.update(leg_pose('hind-near', 8, -10))
    pose.update(leg_pose('hind-far', 4, -8))
    pose['horse-tail'] = 25
    return pose


def horse_rear(k=1.0):
    """The rider is down: the horse rears and screams."""
    pose = horse_stand(20 * k, 24 * k)
    pose['horse-body'] = {'r': 30 * k, 't': (-6 * k, 12 * k)}
    pose.update(leg_pose('fore-near', 60 * k, -110 * k))
    pose.update(leg_pose('fore-far', 45 * k, -95 * k))
    pose.update(leg_pose('hind-near', -28 * k, 10 * k))
    pose.update(leg_pose('hind-far', -34 * k, 8 * k))
    pose['horse-tail'] = 20 * k
    return pose


# Timings shared by horse and riders so that the two stay together.
IDLE_T, WALK_T, RUN_T, KNOCK_T, DIE_T = 2.0, 1.0, 0.5, 0.5, 1.4
ATTACK_T = {'bow': 0.95, 'crossbow': 1.0, 'javelin': 0.8}


def horse_keys(a, name, kind=None):
    """Keys the horse's own motion of an animation onto a (used by horse and rider files)."""
    if name == 'Idle':
        A.cycle_keys(a, IDLE_T, horse_idle, 8)
    elif name == 'Walk':
        A.cycle_keys(a, WALK_T, horse_walk, 12)
    elif name == 'Run':
        A.cycle_keys(a, RUN_T, horse_gallop, 10)
    elif name == 'KnockBack':
        a.key(0, horse_stand()).key(0.12, horse_flinch()).key(0.28, horse_flinch()).key(KNOCK_T, horse_stand())
    elif name == 'Die':
        a.key(0, horse_stand()).key(0.35, horse_rear(1.0)).key(0.7, horse_rear(0.9)).key(1.05, horse_stand(6, 6))
        a.key(1.25, horse_stand(-4, -2)).key(DIE_T, horse_stand(0, 0))
    elif name == 'Attack':
        t = ATTACK_T[kind]
        # stands and paws the ground while the rider shoots
        paw = horse_stand(4, -2)
        paw.update(leg_pose('fore-near', 24, -70))
        a.key(0, horse_stand()).key(t * 0.3, horse_stand(4, -2)).key(t * 0.55, paw).key(t * 0.8, horse_stand(2, 0))
        a.key(t, horse_stand())


def horse():
    f = horse_figure()
    for name, t in (('Idle', IDLE_T), ('Walk', WALK_T), ('Run', RUN_T), ('Attack', 1.0), ('KnockBack', KNOCK_T),
                    ('Die', DIE_T)):
        a = f.animation(name, t, ease=0 if name in ('Idle', 'Walk', 'Run') else 2)
        horse_keys(a, name, 'crossbow')
    return f


# ---------------------------------------------------------------- riders

RIDERS = {
    'bow': dict(look=dict(tunic=hexc('#9e2b3a'), trim=hexc('#e8c15a'), sleeve=hexc('#7e2030'), trousers=hexc('#4a3a2e'))),
    'crossbow': dict(look=dict(tunic=hexc('#2c4a7a'), trim=hexc('#d8d2c0'), sleeve=hexc('#223a62'), trousers=hexc('#4b3f35'))),
    'javelin': dict(look=dict(tunic=hexc('#c47a1e'), trim=hexc('#7a3b16'), sleeve=hexc('#a86618'), trousers=hexc('#5e4a38'))),
}

# seated: thighs forward along the horse's back, shins down its flank
SEATED = {'thigh-front': 78, 'shin-front': -84, 'foot-front': 6, 'thigh-back': 72, 'shin-back': -80, 'foot-back': 8}
REINS = {'arm-back': 40, 'forearm-back': 60}


def rider(kind):
    d = Dims()
    look = Look(**RIDERS[kind]['look'])
    r = make_rig('horse_rider_' + kind, d, look)
    if kind == 'bow':
        r.set('headgear', fur_cap(d))
        S.add_bow(r, d)
        r.set('back-gear', [G.rect((-9, d.shoulder - 10), 7, 22, hexc('#6b4426'), radius=2, angle=-20)])
    elif kind == 'crossbow':
        r.set('headgear', G.kettle_hat(d))
        h = G.hand_at(d)
        shapes, string, q = G.crossbow(h, 0)
        r.set('held-front', shapes)
        r.add('crossbow-string', 'hand-front', string, after='held-front',
              extra={'crossbow-string-loose': [limb(q(17, -14), q(21, 0), 0.6, hexc('#e8e0c8'), outline=False),
                                               limb(q(21, 0), q(17, 14), 0.6, hexc('#e8e0c8'), outline=False)]})
        r.add('bolt', 'hand-front', G.bolt(q), after='crossbow-string')
        r.remove('hand-front')
        r.add('hand-front', 'hand-front', [circle(h, d.hand_r, look.skin)], after='bolt')
    else:
        r.set('headgear', G.headband(d, hexc('#2c6b4a'), hexc('#2e1f16')))
        r.add('javelin', 'hand-front', G.javelin(G.hand_at(d), 0, back=24, front=34), after='back-gear')
        r.set('back-gear', G.javelin((-6, d.shoulder - 6), 62, back=24, front=26))
    # the back leg is on the far side of the horse: the horse file hides it, so it is left out here
    for slot in ('thigh-back', 'shin-back', 'foot-back', 'skirt'):
        r.remove(slot)
    src = r.build()
    # move the rider onto the horse's body bone
    f = Figure(src.name, 150)
    horse_bones(f)
    dx, dy = SEAT[0], SEAT[1] - d.hip
    for b in src.bones:
        if b.name == 'root':
            continue
        f.bone(b.name, 'horse-body' if b.parent == 'root' else b.parent, b.wx + dx, b.wy + dy, b.wdeg, b.length)
    for s in src.slots:
        f.slot(s.name, s.bone)
        f.slot_by[s.name].attachment = s.attachment
        for skin, table in src.skins.items():
            for att, shapes in table.get(s.name, {}).items():
                f.attach(s.name, att, moved(shapes, dx, dy), skin)
    rider_anims(f, d, kind)
    return f


def fur_cap(d):
    rr, cx, cy = d.head_r, 1.5 * d.g, d.head_c
    return [G.poly(G.arc_points((cx - rr * 0.1, cy + rr * 0.2), rr * 1.05, rr * 1.15, -5, 185, 14), hexc('#9e2b3a')),
            G.rect((cx - rr * 0.05, cy + rr * 0.22), rr * 2.5, rr * 0.55, hexc('#6b4a32'), radius=rr * 0.25)]


def rider_anims(f, d, kind):
    if kind == 'bow':
        guard = {'arm-front': 30, 'forearm-front': 20, 'hand-front': 45}
    elif kind == 'crossbow':
        guard = {'arm-front': 25, 'forearm-front': 40, 'hand-front': -82}
    else:
        guard = {'arm-front': -85, 'forearm-front': -95, 'hand-front': 185}
    base = A.put(SEATED, REINS, guard)

    def anim(name, t, ease=2):
        a = f.animation(name, t, ease=ease)
        return a

    # the horse's body bone is keyed exactly as in the horse file
    a = anim('Idle', IDLE_T, 0)
    a.exact.add('horse-body')
    A.cycle_keys(a, IDLE_T, lambda p: A.put(merge_body(horse_idle(p)), base,
                                            {'torso': 1.2 * math.sin(2 * math.pi * p), 'head': -1 * math.sin(2 * math.pi * p)}), 8)
    a = anim('Walk', WALK_T, 0)
    a.exact.add('horse-body')
    A.cycle_keys(a, WALK_T, lambda p: A.put(merge_body(horse_walk(p)), base,
                                            {'torso': -2 + 2 * math.sin(4 * math.pi * p + 1.5),
                                             'head': 1.5 * math.sin(4 * math.pi * p + 2)}), 12)
    a = anim('Run', RUN_T, 0)
    a.exact.add('horse-body')
    A.cycle_keys(a, RUN_T, lambda p: A.put(merge_body(horse_gallop(p)), base,
                                           {'torso': -10 - 5 * math.sin(2 * math.pi * p + 1.2),
                                            'head': 6 + 4 * math.sin(2 * math.pi * p + 1.6),
                                            'hip': {'t': (0, 1.5 * math.sin(2 * math.pi * p - 1.0))}}), 10)
    # attack
    t = ATTACK_T[kind]
    a = anim('Attack', t)
    if kind == 'bow':
        a.key(0, base)
        a.key(0.18, A.put(SEATED, S.BOW_AIM, S.NOCK, {'torso': -2}))
        a.key(0.48, A.put(SEATED, S.BOW_AIM, S.DRAW, {'torso': 4}))
        a.key(S.ARROW_RELEASE - 0.02, A.put(SEATED, S.BOW_AIM, S.DRAW, {'torso': 4}))
        a.key(S.ARROW_RELEASE + 0.06, A.put(SEATED, S.BOW_AIM, {'arm-back': -85, 'forearm-back': 200, 'hand-back': -120},
                                            {'torso': 6, 'hand-front': -6}))
        a.key(t, base)
        a.show(0, 'arrow', None).show(0.12, 'arrow', 'arrow').show(S.ARROW_RELEASE, 'arrow', None)
        a.show(0, 'bowstring', 'bowstring').show(0.18, 'bowstring', 'bowstring-drawn').show(S.ARROW_RELEASE, 'bowstring', 'bowstring')
    elif kind == 'crossbow':
        aim = {'arm-front': 70, 'forearm-front': 25, 'hand-front': -95, 'arm-back': 85, 'forearm-back': 30, 'head': -6}
        r = S.BOLT_RELEASE
        a.key(0, base).key(0.2, A.put(SEATED, aim)).key(r - 0.02, A.put(SEATED, aim))
        a.key(r + 0.05, A.put(SEATED, aim, {'hand-front': -80, 'forearm-front': 30, 'torso': 7, 'head': 2}))
        a.key(0.5, A.put(SEATED, aim, {'hand-front': -92}))
        a.key(0.66, A.put(SEATED, {'arm-front': 20, 'forearm-front': 30, 'hand-front': -120, 'arm-back': 10,
                                   'forearm-back': 80, 'torso': -12, 'head': 6}))
        a.key(0.8, A.put(SEATED, {'arm-front': 20, 'forearm-front': 30, 'hand-front': -120, 'arm-back': 40,
                                  'forearm-back': 20, 'torso': -12, 'head': 6}))
        a.key(t, base)
        a.show(0, 'bolt', 'bolt').show(r, 'bolt', None).show(0.8, 'bolt', 'bolt')
        a.show(0, 'crossbow-string', 'crossbow-string').show(r, 'crossbow-string', 'crossbow-string-loose')
        a.show(0.8, 'crossbow-string', 'crossbow-string')
    else:
        r = S.THROW_RELEASE
        a.key(0, base)
        a.key(0.3, A.put(SEATED, {'torso': 16, 'head': -8, 'arm-front': -100, 'forearm-front': -75, 'hand-front': 190,
                                  'arm-back': 85, 'forearm-back': 5}))
        a.key(r, A.put(SEATED, {'torso': -16, 'head': 10, 'arm-front': -235, 'forearm-front': 0, 'hand-front': 240,
                                'arm-back': -30, 'forearm-back': 20}))
        a.key(0.52, A.put(SEATED, {'torso': -22, 'head': 12, 'arm-front': -300, 'forearm-front': 0, 'hand-front': 290,
                                   'arm-back': -40, 'forearm-back': 20}))
        end = A.put(base)
        end['arm-front'] = end['arm-front'] - 360
        a.key(t, end)
        a.show(0, 'javelin', 'javelin').show(r, 'javelin', None).show(0.7, 'javelin', 'javelin')
    horse_body_keys(a, 'Attack', kind)
    # stagger
    a = anim('KnockBack', KNOCK_T)
    a.key(0, base).key(0.12, A.put(base, {'torso': 22, 'head': 18, 'arm-back': 70, 'forearm-back': 30}))
    a.key(0.28, A.put(base, {'torso': 16, 'head': 12, 'arm-back': 60, 'forearm-back': 30})).key(KNOCK_T, base)
    horse_body_keys(a, 'KnockBack', kind)
    # shot off the horse: thrown back, slides off over its rump and lands on his back
    a = anim('Die', DIE_T)
    a.key(0, base)
    a.key(0.12, A.put(base, {'torso': 30, 'head': 40, 'arm-front': 90, 'arm-back': 110}))
    a.key(0.4, A.put(SEATED, {'hip': {'r': 55, 't': (-14, 6)}, 'torso': 20, 'head': 30, 'arm-front': 140, 'arm-back': 160,
                              'thigh-front': 40, 'shin-front': -40}))
    a.key(0.75, A.put({'hip': {'r': 85, 't': (-42, -62)}, 'torso': 6, 'head': 20, 'arm-front': 160, 'arm-back': 170,
                       'thigh-front': 30, 'shin-front': -50, 'foot-front': 20}))
    a.key(0.85, A.put({'hip': {'r': 80, 't': (-44, -58)}, 'torso': 8, 'head': 26, 'arm-front': 150, 'arm-back': 165,
                       'thigh-front': 36, 'shin-front': -56, 'foot-front': 20}))
    a.key(DIE_T, A.put({'hip': {'r': 86, 't': (-45, -62)}, 'torso': 6, 'head': 22, 'arm-front': 160, 'arm-back': 170,
                        'thigh-front': 30, 'shin-front': -50, 'foot-front': 20}))
    horse_body_keys(a, 'Die', kind)


def merge_body(pose):
    """Only the horse's body bone of a horse pose (what a rider file carries)."""
    return {k: v for k, v in pose.items() if k == 'horse-body'}


def horse_body_keys(a, name, kind):
    """Copies the horse's body keys of the named animation into a rider's animation, so
    that the rider sits on the horse through it."""
    from figlib import Animation
    tmp = Animation(name, a.duration)
    horse_keys(tmp, name, kind)
    a.rotate['horse-body'] = list(tmp.rotate.get('horse-body', []))
    a.translate['horse-body'] = list(tmp.translate.get('horse-body', []))
    a.exact.add('horse-body')
