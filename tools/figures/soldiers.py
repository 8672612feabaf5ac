"""The foot soldiers: swordsman, spearman, axe thrower, javelin thrower, enemy archer
and crossbowman. Each is the shared rig in its own colours and gear, with an attack of
its own."""

import actions as A
import gear as G
from figlib import circle, hexc, limb, line
from humanoid import Dims, Look, legs, make_rig, stance

DRIVER = 'BodyPartEnemy'


def soldier_set(fig, d, guard, run_carry, attack, keep_front=True, keep_back=False, run_kw=None):
    A.idle(fig, d, guard)
    A.run(fig, d, run_carry, keep_front=keep_front, keep_back=keep_back, **(run_kw or {}))
    attack(fig, d)
    A.knockback(fig, d, guard)
    A.die_body(fig, d, guard)
    A.die_head(fig, d, guard)
    A.die_lower(fig, d, guard)


# ---------------------------------------------------------------- swordsman


def sword_soldier():
    d = Dims()
    look = Look(tunic=hexc('#b8352b'), trim=hexc('#e8c15a'), trousers=hexc('#5b4636'), sleeve=hexc('#8e2a22'))
    r = make_rig('sword_soldier', d, look)
    r.set('headgear', G.helmet_nasal(d))
    r.set('held-front', G.sword(G.hand_at(d), 0))
    fig = r.build()
    guard = {'arm-front': 18, 'forearm-front': 62, 'hand-front': -10, 'arm-back': -8, 'forearm-back': 25}
    carry = {'arm-front': 25, 'forearm-front': 55, 'hand-front': -15}

    def attack(fig, d):
        a = fig.animation('Attack', 0.7)
        a.key(0, A.put(stance(d), guard))
        a.key(0.28, A.put(legs(d, -16, -8, 14, -16, hip_dx=-2), {'torso': 10, 'head': -4, 'arm-front': 165,
                                                                  'forearm-front': 40, 'hand-front': 0,
                                                                  'arm-back': 30, 'forearm-back': 40}))
        a.key(0.4, A.put(legs(d, -24, -10, 30, -34, hip_dx=4), {'torso': -16, 'head': 8, 'arm-front': 70,
                                                                'forearm-front': -10, 'hand-front': -25,
                                                                'arm-back': -30, 'forearm-back': 20}))
        a.key(0.5, A.put(legs(d, -26, -10, 32, -38, hip_dx=5), {'torso': -20, 'head': 10, 'arm-front': 45,
                                                                'forearm-front': -20, 'hand-front': -50,
                                                                'arm-back': -35, 'forearm-back': 20}))
        a.key(0.7, A.put(stance(d), guard))
    soldier_set(fig, d, guard, carry, attack)
    return fig


# ---------------------------------------------------------------- spearman


def spear_soldier():
    d = Dims()
    look = Look(tunic=hexc('#2f64a8'), trim=hexc('#dfe6ee'), sleeve=hexc('#244f86'), trousers=hexc('#4a4038'))
    r = make_rig('spear_soldier', d, look)
    r.set('headgear', G.helmet_cone(d, plume=hexc('#e8c15a')))
    r.set('held-front', G.spear(G.hand_at(d), 0))
    fig = r.build()
    # low guard: spear level at the hip, point towards the foe, rear hand on the shaft
    guard = {'arm-front': 28, 'forearm-front': 62, 'hand-front': -90, 'arm-back': 40, 'forearm-back': 55}
    carry = {'arm-front': 30, 'forearm-front': 55, 'hand-front': -75}

    def attack(fig, d):
        a = fig.animation('Attack', 0.7)
        a.key(0, A.put(stance(d), guard))
        a.key(0.28, A.put(legs(d, -18, -14, 16, -22, hip_dx=-4), {'torso': 8, 'head': -6, 'arm-front': -5,
                                                                   'forearm-front': 95, 'hand-front': -92,
                                                                   'arm-back': 10, 'forearm-back': 60}))
        a.key(0.4, A.put(legs(d, -30, -8, 34, -40, hip_dx=6), {'torso': -18, 'head': 14, 'arm-front': 78,
                                                               'forearm-front': 6, 'hand-front': -66,
                                                               'arm-back': 60, 'forearm-back': 30}))
        a.key(0.52, A.put(legs(d, -30, -8, 34, -40, hip_dx=6), {'torso': -18, 'head': 14, 'arm-front': 80,
                                                                'forearm-front': 4, 'hand-front': -68,
                                                                'arm-back': 62, 'forearm-back': 28}))
        a.key(0.7, A.put(stance(d), guard))
    soldier_set(fig, d, guard, carry, attack)
    return fig


# ---------------------------------------------------------------- axe thrower

THROW_RELEASE = 0.4  # seconds into Attack at which a thrown weapon leaves the hand


def axe_soldier():
    d = Dims(girth=1.06)
    look = Look(tunic=hexc('#4f8a3c'), trim=None, sleeve=hexc('#3d6e2e'), trousers=hexc('#6a4a2e'),
                forearm=hexc('#e8b98e'), beard=hexc('#7a4a22'))
    r = make_rig('axe_soldier', d, look)
    r.set('headgear', G.cap(d, hexc('#6b4426'), band=hexc('#3b2a1c')))
    r.set('held-front', G.hand_axe(G.hand_at(d), 0))
    # a spare axe hangs at the belt
    r.add('belt-axe', 'hip', G.hand_axe((-6, d.waist - 2), -100, handle=16), before='skirt')
    fig = r.build()
    guard = {'arm-front': 12, 'forearm-front': 48, 'hand-front': 0, 'arm-back': -10, 'forearm-back': 30}
    carry = {'arm-front': 20, 'forearm-front': 45, 'hand-front': 5}

    def attack(fig, d):
        a = fig.animation('Attack', 0.8)
        a.key(0, A.put(stance(d), guard))
        a.key(0.3, A.put(legs(d, -20, -16, 18, -14, hip_dx=-4), {'torso': 16, 'head': -8, 'arm-front': 175,
                                                                  'forearm-front': 60, 'hand-front': 10,
                                                                  'arm-back': 60, 'forearm-back': 10}))
        a.key(THROW_RELEASE, A.put(legs(d, -26, -8, 30, -34, hip_dx=5), {'torso': -20, 'head': 12, 'arm-front': 110,
                                                                         'forearm-front': 5, 'hand-front': -10,
                                                                         'arm-back': -40, 'forearm-back': 20}))
        a.key(0.52, A.put(legs(d, -28, -8, 32, -36, hip_dx=6), {'torso': -24, 'head': 14, 'arm-front': 40,
                                                                'forearm-front': 0, 'hand-front': -10,
                                                                'arm-back': -45, 'forearm-back': 20}))
        a.key(0.8, A.put(stance(d), guard))
        a.show(0, 'held-front', 'held-front').show(THROW_RELEASE, 'held-front', None).show(0.74, 'held-front', 'held-front')
    soldier_set(fig, d, guard, carry, attack)
    return fig


# ---------------------------------------------------------------- javelin thrower


def javelin_soldier():
    d = Dims(height=1.02)
    look = Look(tunic=hexc('#d29a2a'), trim=hexc('#7a3b16'), sleeve=hexc('#b5821e'), trousers=hexc('#5e4a38'))
    r = make_rig('javelin_soldier', d, look)
    r.set('headgear', G.headband(d, hexc('#b8352b'), hexc('#2e1f16')))
    # the javelin in hand is drawn behind head and body, so it never hides the face
    r.add('javelin', 'hand-front', G.javelin(G.hand_at(d), 0, back=24, front=34), after='back-gear')
    # two spare javelins across the back
    r.set('back-gear', G.javelin((-6, d.shoulder - 6), 62, back=24, front=26) + G.javelin((-8, d.shoulder - 8), 66, back=22, front=24))
    fig = r.build()
    # javelin carried level beside the head, ready to throw
    guard = {'arm-front': -85, 'forearm-front': -95, 'hand-front': 185, 'arm-back': 30, 'forearm-back': 40}
    carry = dict(guard)
    del carry['arm-back'], carry['forearm-back']

    def attack(fig, d):
        a = fig.animation('Attack', 0.8)
        a.key(0, A.put(stance(d), guard))
        a.key(0.3, A.put(legs(d, -22, -16, 20, -14, hip_dx=-4), {'torso': 18, 'head': -10, 'arm-front': -100,
                                                                  'forearm-front': -75, 'hand-front': 190,
                                                                  'arm-back': 85, 'forearm-back': 5}))
        a.key(THROW_RELEASE, A.put(legs(d, -26, -8, 30, -34, hip_dx=5), {'torso': -16, 'head': 10, 'arm-front': -235,
                                                                         'forearm-front': 0, 'hand-front': 240,
                                                                         'arm-back': -30, 'forearm-back': 20}))
        a.key(0.52, A.put(legs(d, -28, -8, 32, -36, hip_dx=6), {'torso': -24, 'head': 14, 'arm-front': -300,
                                                                'forearm-front': 0, 'hand-front': 290,
                                                                'arm-back': -40, 'forearm-back': 20}))
        end = dict(guard)
        end['arm-front'] -= 360
        a.key(0.8, A.put(stance(d), end))
        a.show(0, 'javelin', 'javelin').show(THROW_RELEASE, 'javelin', None).show(0.7, 'javelin', 'javelin')
    soldier_set(fig, d, guard, carry, attack)
    return fig


# ---------------------------------------------------------------- enemy archer

ARROW_RELEASE = 0.6  # seconds into the archer's Attack at which the arrow leaves the string
BOLT_RELEASE = 0.35  # the same for the crossbowman's bolt

# bow drawn: the bow arm level, the string hand by the ear; the nock: string hand at the bow
BOW_AIM = {'arm-front': 90, 'forearm-front': 0, 'hand-front': 0}
DRAW = {'arm-back': -71.6, 'forearm-back': 191.9, 'hand-back': -126.9}
NOCK = {'arm-back': 69, 'forearm-back': 47.6, 'hand-back': -116.6}


def add_bow(r, d, size=26, wood=hexc('#7a4a24')):
    """Bow in the front hand with its string (straight, or pulled by the back hand) and
    the arrow that the back hand nocks."""
    h = G.hand_at(d)
    shapes, (t0, t1) = G.bow_shapes(h, 0, size, wood=wood)
    r.set('held-front', shapes)
    string = hexc('#efe6cf')
    r.add('bowstring', 'hand-front', [line([t0, t1], 0.9, string)], before='held-front',
          extra={'bowstring-drawn': [line([t0, ('hand-back', G.hand_at(d, 'back')), t1], 0.9, string)]})
    hb = G.hand_at(d, 'back')
    nocked = r.add('arrow', 'hand-back', None, before='bowstring')
    nocked[2]['arrow'] = G.arrow((hb[0], hb[1]), 0, length=42, back=3)
    # the drawing arm is painted over the body, so the hand at the string stays in sight
    for name in ('arm-back', 'forearm-back', 'held-back', 'hand-back'):
        e = r.order.pop(r.find(name))
        r.order.insert(r.find('arm-front'), e)


def enemy_archer():
    d = Dims()
    look = Look(tunic=hexc('#6d3f86'), trim=hexc('#c9b27a'), sleeve=hexc('#583270'), trousers=hexc('#3f3a33'),
                boots=hexc('#2c2420'))
    r = make_rig('enemy_archer', d, look)
    r.set('headgear', G.hood(d, hexc('#4f2d63')))
    add_bow(r, d)
    # quiver on the back, feathers up
    qx, qy = -9, d.shoulder - 10
    quiver = [G.rect((qx, qy), 7, 24, hexc('#6b4426'), radius=2, angle=-20)]
    for i, dx in enumerate((-2.5, 0, 2.5)):
        top = G.along((qx, qy), 70, 14)
        quiver.insert(0, G.poly([(top[0] + dx - 1.5, top[1]), (top[0] + dx - 3, top[1] + 7), (top[0] + dx + 1.5, top[1] + 5)],
                                hexc('#e6e0d0') if i != 1 else hexc('#c0392b')))
    r.set('back-gear', quiver)
    fig = r.build()
    guard = {'arm-front': 20, 'forearm-front': 18, 'hand-front': 50, 'arm-back': -12, 'forearm-back': 25}
    carry = {'arm-front': 25, 'forearm-front': 15, 'hand-front': 50}

    def attack(fig, d):
        a = fig.animation('Attack', 0.95)
        st = legs(d, -16, -6, 16, -10)
        a.key(0, A.put(stance(d), guard))
        a.key(0.18, A.put(st, BOW_AIM, NOCK, {'torso': -2, 'head': 2}))
        a.key(0.48, A.put(st, BOW_AIM, DRAW, {'torso': 4, 'head': -2}))
        a.key(ARROW_RELEASE - 0.02, A.put(st, BOW_AIM, DRAW, {'torso': 4, 'head': -2}))
        a.key(ARROW_RELEASE + 0.06, A.put(st, BOW_AIM, {'arm-back': -85, 'forearm-back': 200, 'hand-back': -120},
                                          {'torso': 6, 'head': 0, 'hand-front': -6}))
        a.key(0.95, A.put(stance(d), guard))
        a.show(0, 'arrow', None).show(0.12, 'arrow', 'arrow').show(ARROW_RELEASE, 'arrow', None)
        a.show(0, 'bowstring', 'bowstring').show(0.18, 'bowstring', 'bowstring-drawn').show(ARROW_RELEASE, 'bowstring', 'bowstring')
    soldier_set(fig, d, guard, carry, attack)
    return fig


# ---------------------------------------------------------------- crossbowman


def crossbowman():
    d = Dims(girth=1.04)
    look = Look(tunic=hexc('#3b7a78'), trim=hexc('#d8d2c0'), sleeve=hexc('#2f6260'), trousers=hexc('#4b3f35'))
    r = make_rig('crossbowman', d, look)
    r.set('headgear', G.kettle_hat(d))
    h = G.hand_at(d)
    shapes, string, q = G.crossbow(h, 0)
    r.set('held-front', shapes)
    r.add('crossbow-string', 'hand-front', string, after='held-front',
          extra={'crossbow-string-loose': [limb(q(17, -14), q(21, 0), 0.6, hexc('#e8e0c8'), outline=False),
                                           limb(q(21, 0), q(17, 14), 0.6, hexc('#e8e0c8'), outline=False)]})
    r.add('bolt', 'hand-front', G.bolt(q), after='crossbow-string')
    # the hand sits on the stock, over it
    r.remove('hand-front')
    r.add('hand-front', 'hand-front', [circle(h, d.hand_r, look.skin)], after='bolt')
    fig = r.build()
    guard = {'arm-front': 22, 'forearm-front': 40, 'hand-front': -82, 'arm-back': 30, 'forearm-back': 45}
    carry = {'arm-front': 25, 'forearm-front': 40, 'hand-front': -80, 'arm-back': 32, 'forearm-back': 45}
    aim = {'arm-front': 70, 'forearm-front': 25, 'hand-front': -95, 'arm-back': 85, 'forearm-back': 30, 'head': -6}

    def attack(fig, d):
        a = fig.animation('Attack', 1.0)
        st = legs(d, -16, -8, 18, -14)
        a.key(0, A.put(stance(d), guard))
        a.key(0.2, A.put(st, aim))
        a.key(BOLT_RELEASE - 0.02, A.put(st, aim))
        a.key(BOLT_RELEASE + 0.05, A.put(legs(d, -18, -8, 16, -14, hip_dx=-2), aim,
                                         {'hand-front': -80, 'forearm-front': 30, 'torso': 7, 'head': 2}))
        a.key(0.5, A.put(st, aim, {'hand-front': -92}))
        # points the bow down and spans it again
        a.key(0.66, A.put(stance(d, crouch=4), {'arm-front': 20, 'forearm-front': 30, 'hand-front': -120,
                                                'arm-back': 10, 'forearm-back': 80, 'torso': -14, 'head': 6}))
        a.key(0.8, A.put(stance(d, crouch=4), {'arm-front': 20, 'forearm-front': 30, 'hand-front': -120,
                                               'arm-back': 40, 'forearm-back': 20, 'torso': -14, 'head': 6}))
        a.key(1.0, A.put(stance(d), guard))
        a.show(0, 'bolt', 'bolt').show(BOLT_RELEASE, 'bolt', None).show(0.8, 'bolt', 'bolt')
        a.show(0, 'crossbow-string', 'crossbow-string').show(BOLT_RELEASE, 'crossbow-string', 'crossbow-string-loose')
        a.show(0.8, 'crossbow-string', 'crossbow-string')
    soldier_set(fig, d, guard, carry, attack, keep_back=True)
    return fig
