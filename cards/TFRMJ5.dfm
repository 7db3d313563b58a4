object FRMJ5: TFRMJ5
  Left = 200
  Top = 133
  Width = 544
  Height = 375
  Caption = 'FRMJ5'
  Color = clBtnFace
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  object Image1: TImage
    Left = 96
    Top = 0
    Width = 353
    Height = 241
    Center = True
    Stretch = True
    Picture.Resource = 'card5.jpg'
  end
  object Label1: TLabel
    Left = 120
    Top = 256
    Width = 314
    Height = 16
    Caption = 'O número escolhido esta em que cor ? ? ? ? ?'
    Font.Color = clBlue
    Font.Height = -13
    Font.Name = 'MS Sans Serif'
    Font.Style = [fsBold]
  end
  object Button1: TButton
    Left = 8
    Top = 0
    Width = 75
    Height = 25
    Caption = '&Verde'
    Font.Color = clWindowText
    Font.Height = -13
    Font.Name = 'MS Sans Serif'
    Font.Style = [fsBold]
    TabOrder = 0
    OnClick = Button1Click
  end
  object Button2: TButton
    Left = 8
    Top = 32
    Width = 76
    Height = 25
    Caption = '&Cinza'
    Font.Color = clWindowText
    Font.Height = -13
    Font.Name = 'MS Sans Serif'
    Font.Style = [fsBold]
    TabOrder = 1
    OnClick = Button2Click
  end
  object EdVerde: TEdit
    Left = 17
    Top = 80
    Width = 0
    Height = 21
    Font.Color = clWhite
    Font.Height = -11
    Font.Name = 'MS Sans Serif'
    Font.Style = []
    TabOrder = 2
    Text = '0'
  end
  object EdBrancov: TEdit
    Left = 0
    Top = 112
    Width = 1
    Height = 21
    Color = clScrollBar
    Font.Color = clWhite
    Font.Height = -11
    Font.Name = 'MS Sans Serif'
    Font.Style = []
    TabOrder = 3
    Text = '0'
  end
end
